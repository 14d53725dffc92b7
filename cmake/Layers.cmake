# Nearly every file needs these, and they are most of its compile time.
set(STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/core.h>)

# add_layer(name folder [PUBLIC ...] [PRIVATE ...]): a library of every source below `folder`.
# Its include path holds a link to that folder alone, so including a layer it does not link fails to compile.
function(add_layer name folder)
    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${includes}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${includes})
        target_link_libraries(${name} ${ARGN})
        target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
    else()
        list(REMOVE_ITEM ARGN PUBLIC PRIVATE)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${includes})
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# add_program(name sources libraries...): an executable that finds the game's resources beside it.
function(add_program name sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} resources)
    if(BLACKJACK_SANITIZE)
        target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/Sanitizers.cpp)
    endif()
endfunction()
