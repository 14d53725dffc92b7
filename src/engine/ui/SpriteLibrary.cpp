#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/App.h"
#include "engine/core/DataFile.h"
#include "platform/Log.h"

namespace Engine {
namespace {

/// A picture enlarged by this much still looks sharp, and spares loading one four times the size.
constexpr float ToleratedEnlargement = 1.1f;

/// Enough to decode a screen's pictures in a few milliseconds, few enough to leave the machine to others.
constexpr size_t MostDecodingThreads = 4;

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
    rendering.lastUsed = now;
    if (texture || rendering.unreadable) return texture;

    const Wanted picture{&rendering, sprite.record->name, grey};
    if (!gathering) return Load(picture, graphics.ReadPicture(FileOf(picture)));
    const auto same = [&](const Wanted& other) { return other.rendering == &rendering && other.grey == grey; };
    if (std::ranges::none_of(wanted, same)) wanted.push_back(picture);
    return 0;
}

bool SpriteLibrary::LoadGathered() {
    gathering = false;
    if (wanted.empty()) return false;

    // Decoding is most of a new screen's first frame; the pictures are independent, so they are decoded side by
    // side, and only made into textures on this thread. A decoded picture is megabytes, so they are taken a few at a
    // time and each is let go once it is a texture, rather than holding a whole screen's worth at once.
    const size_t decoders = std::clamp(std::min<size_t>(MostDecodingThreads, std::thread::hardware_concurrency()),
                                       size_t{1}, wanted.size());
    std::vector<std::optional<Platform::Picture>> pictures(decoders);
    for (size_t first = 0; first < wanted.size(); first += decoders) {
        const size_t count = std::min(decoders, wanted.size() - first);
        std::atomic<size_t> next = 0;
        const auto decode = [&] {
            for (size_t index; (index = next++) < count;)
                pictures[index] = graphics.ReadPicture(FileOf(wanted[first + index]));
        };
        {
            std::vector<std::jthread> others;
            for (size_t other = 1; other < count; ++other) others.emplace_back(decode);
            decode();
        }
        for (size_t index = 0; index < count; ++index) Load(wanted[first + index], std::exchange(pictures[index], {}));
    }
    wanted.clear();
    return true;
}

std::filesystem::path SpriteLibrary::FileOf(const Wanted& picture) const {
    return folder / fmt::format("{}@{:g}x.png", picture.name, picture.rendering->density);
}

Platform::TextureId SpriteLibrary::Load(const Wanted& picture, std::optional<Platform::Picture> decoded) {
    SpriteRecord::Rendering& rendering = *picture.rendering;
    if (!decoded) {
        Platform::Log::Error("Cannot read the picture {}", FileOf(picture).string());
        rendering.unreadable = true;
        return 0;
    }
    if (picture.grey) Desaturate(*decoded);
    return (picture.grey ? rendering.grey : rendering.colour) = graphics.CreateTexture(*decoded);
}

void SpriteLibrary::ReleaseUnusedBefore(uint64_t frame) {
    for (auto& [name, record] : records) {
        for (auto& rendering : record.renderings) {
            if (rendering.lastUsed >= frame) continue;
            for (Platform::TextureId* texture : {&rendering.colour, &rendering.grey}) {
                if (*texture) graphics.DestroyTexture(std::exchange(*texture, 0));
            }
        }
    }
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
