# The programs read everything from resources/ beside them: art and sound rendered from assets/, the fonts, and data/.
set(RESOURCES ${CMAKE_BINARY_DIR}/resources)
set(BLACKJACK_RESOURCES_FROM "" CACHE PATH "Use the resources of this other build instead of rendering them again")

file(MAKE_DIRECTORY ${RESOURCES})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${RESOURCES}/data SYMBOLIC)

# Only what is rendered or copied is borrowed: the data stays this source tree's own.
if(BLACKJACK_RESOURCES_FROM)
    foreach(kind art sound fonts)
        file(CREATE_LINK ${BLACKJACK_RESOURCES_FROM}/resources/${kind} ${RESOURCES}/${kind} SYMBOLIC)
    endforeach()
    add_custom_target(resources)
    return()
endif()

file(MAKE_DIRECTORY ${RESOURCES}/fonts)
foreach(font roboto/unhinted/RobotoCondensed-Bold.ttf roboto/unhinted/RobotoTTF/Roboto-Medium.ttf
        dejavu/DejaVuSans-Bold.ttf wqy/wqy-microhei.ttc)
    file(COPY /usr/share/fonts/truetype/${font} DESTINATION ${RESOURCES}/fonts)
endforeach()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(kind art sound)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS assets/${kind}/*)
    add_custom_command(
        OUTPUT ${RESOURCES}/${kind}/.rendered
        COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/assets/${kind}/render.py ${RESOURCES}/${kind}
        COMMAND ${CMAKE_COMMAND} -E touch ${RESOURCES}/${kind}/.rendered
        DEPENDS ${sources}
        COMMENT "Rendering the ${kind}")
endforeach()
add_custom_target(resources ALL DEPENDS ${RESOURCES}/art/.rendered ${RESOURCES}/sound/.rendered)
