#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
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

/// The decoded pixels taken at once. A picture is held twice while it is decoded, and then beside its texture while
/// it is made one: a screen's largest pictures, each megabytes, are taken one or two at a time, and its small ones
/// several at once.
constexpr size_t MostDecodedBytes = 16 << 20;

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

    const auto side = [&](float units) { return static_cast<size_t>(std::lround(units * rendering.density)); };
    const Wanted picture{&rendering, sprite.record->name, grey,
                         side(sprite.record->size.x) * side(sprite.record->size.y) * sizeof(Platform::Pixel)};
    if (!gathering) return Load(picture, graphics.ReadPicture(FileOf(picture)));
    const auto same = [&](const Wanted& other) { return other.rendering == &rendering && other.grey == grey; };
    if (std::ranges::none_of(wanted, same)) wanted.push_back(picture);
    return 0;
}

bool SpriteLibrary::LoadGathered() {
    gathering = false;
    if (wanted.empty()) return false;

    // Decoding is most of a new screen's first frame; the pictures are independent, so they are decoded side by
    // side, and each is made a texture on this thread as soon as it is decoded, and let go. A decoded picture is
    // megabytes, held twice while it is decoded and once more beside its texture, so a picture is begun only while
    // those under way leave room for it: the largest are begun first, and the small ones fill the room left.
    std::ranges::stable_sort(wanted, std::greater{}, &Wanted::bytes);
    enum class Step { Waiting, Decoding, Decoded, Loaded };
    std::vector<Step> steps(wanted.size(), Step::Waiting);
    std::vector<std::optional<Platform::Picture>> pictures(wanted.size());
    std::mutex lock;
    std::condition_variable_any changed;
    size_t underWay = 0;
    const auto decode = [&](std::stop_token stop) {
        std::unique_lock held(lock);
        // The first picture still waiting that there is room for; `none` if there is none.
        const size_t none = wanted.size();
        const auto next = [&] {
            for (size_t index = 0; index < wanted.size(); ++index) {
                if (steps[index] != Step::Waiting) continue;
                if (underWay == 0 || underWay + wanted[index].bytes <= MostDecodedBytes) return index;
            }
            return none;
        };
        for (size_t index = none;; index = none) {
            const auto ready = [&] {
                return std::ranges::count(steps, Step::Waiting) == 0 || (index = next()) != none;
            };
            if (!changed.wait(held, stop, ready) || index == none) return;
            steps[index] = Step::Decoding;
            underWay += wanted[index].bytes;
            held.unlock();
            std::optional<Platform::Picture> picture = graphics.ReadPicture(FileOf(wanted[index]));
            held.lock();
            pictures[index] = std::move(picture);
            steps[index] = Step::Decoded;
            changed.notify_all();
        }
    };
    const size_t threads = std::clamp(std::min<size_t>(MostDecodingThreads, std::thread::hardware_concurrency()),
                                      size_t{1}, wanted.size());
    std::vector<std::jthread> decoders;
    for (size_t thread = 0; thread < threads; ++thread) decoders.emplace_back(decode);
    for (size_t count = 0; count < wanted.size(); ++count) {
        std::unique_lock held(lock);
        changed.wait(held, [&] { return std::ranges::count(steps, Step::Decoded) > 0; });
        const size_t index = static_cast<size_t>(std::ranges::find(steps, Step::Decoded) - steps.begin());
        steps[index] = Step::Loaded;
        std::optional<Platform::Picture> picture = std::exchange(pictures[index], {});
        held.unlock();
        Load(wanted[index], std::move(picture));
        held.lock();
        underWay -= wanted[index].bytes;
        changed.notify_all();
    }
    decoders.clear();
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
