#include "engine/ui/SpriteLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/core/DataFile.h"
#include "platform/Log.h"

namespace Engine {
namespace {

/// A picture enlarged by this much still looks sharp, and spares loading one four times the size.
constexpr float ToleratedEnlargement = 1.1f;

void Desaturate(Platform::Picture& picture) {
    for (Platform::Pixel& pixel : picture.pixels) {
        pixel.r = pixel.g = pixel.b = static_cast<uint8_t>(Color::Bytes(pixel.r, pixel.g, pixel.b).Brightness() * 255);
    }
}

}  // namespace

Sprite::Sprite(std::string_view name) : Sprite(App::Current().Sprites.Find(name)) {
    if (!record) Platform::Log::Error("There is no sprite \"{}\"", name);
}

SpriteLibrary::SpriteLibrary(Platform::Graphics& device, std::filesystem::path art)
    : graphics(device), folder(std::move(art)) {
    ReadDataFile(folder / "sprites.json", [this](const nlohmann::json& index) {
        for (const auto& [name, entry] : index.items()) {
            SpriteRecord& record = records[name];
            record.name = name;
            record.size = {entry.at("size").at(0), entry.at("size").at(1)};
            const auto slice = entry.value("slice", std::array<float, 4>{});
            record.slice = {slice[0], slice[1], slice[2], slice[3]};
            for (const float density : entry.at("densities")) record.renderings.push_back({density});
            Require(!record.renderings.empty(), name + " has no densities");
        }
    });
}

SpriteLibrary::~SpriteLibrary() {
    ReleaseTextures();
}

Sprite SpriteLibrary::Find(std::string_view name) {
    const auto found = records.find(name);
    return found == records.end() ? Sprite() : Sprite(&found->second);
}

Platform::TextureId SpriteLibrary::Texture(Sprite sprite, float pixelsPerUnit, bool grey) {
    auto& renderings = sprite.record->renderings;
    auto& rendering = *std::find_if(renderings.begin(), renderings.end() - 1, [&](const auto& candidate) {
        return candidate.density * ToleratedEnlargement >= pixelsPerUnit;
    });
    Platform::TextureId& texture = grey ? rendering.grey : rendering.colour;
    if (texture || rendering.unreadable) return texture;

    const auto file = folder / fmt::format("{}@{:g}x.png", sprite.Name(), rendering.density);
    std::optional<Platform::Picture> picture = graphics.ReadPicture(file);
    if (!picture) {
        Platform::Log::Error("Cannot read the picture {}", file.string());
        rendering.unreadable = true;
        return 0;
    }
    if (grey) Desaturate(*picture);
    return texture = graphics.CreateTexture(*picture);
}

void SpriteLibrary::ReleaseTextures() {
    for (auto& [name, record] : records) {
        for (auto& rendering : record.renderings) {
            for (Platform::TextureId* texture : {&rendering.colour, &rendering.grey}) {
                if (*texture) graphics.DestroyTexture(std::exchange(*texture, 0));
            }
        }
    }
}

}  // namespace Engine
