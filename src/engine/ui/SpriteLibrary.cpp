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
/// Pictures decoded ahead of need at once, away from the frames: one, as it is megabytes, and held twice, until it is
/// a texture.
constexpr size_t MostPreparedAtOnce = 1;
/// Made textures a frame, ahead of need: a few milliseconds.
constexpr size_t MostTexelsPreparedAFrame = 512 * 512;
/// The art made ahead of need and not yet drawn, in bytes of pixels: the backdrop that the full screens share, and
/// a screen's largest pictures, while the peak of memory stays what a scene change and the house advertisement make.
constexpr size_t MostBytesAhead = 8 << 20;
/// A frame that loads this much on the spot, as a new scene or a large picture does, first lets go of the art made
/// ahead of need, so that the two are never held at once.
constexpr size_t LargeLoad = 1 << 20;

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
    decoding.clear();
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
    if (!preparingNow) bytesAhead -= std::exchange(rendering.ahead, 0);
    if (texture || rendering.unreadable) return texture;

    const auto side = [&](float units) { return static_cast<size_t>(std::lround(units * rendering.density)); };
    const Wanted picture{&rendering, sprite.record->name, grey,
                         side(sprite.record->size.x) * side(sprite.record->size.y) * sizeof(Platform::Pixel)};
    const auto same = [&](const Wanted& other) { return other.rendering == &rendering && other.grey == grey; };
    if (preparingNow) {
        const auto noted = std::ranges::find_if(preparing, same);
        const auto decodingSame = [&](const Decoding& other) { return same(other.picture); };
        if (noted != preparing.end()) {
            ++noted->uses;
        } else if (std::ranges::none_of(decoding, decodingSame)) {
            preparing.push_back(picture);
        }
        return 0;
    }
    if (!gathering) {
        ++loadedOnTheSpot;
        return Load(picture, graphics.ReadPicture(FileOf(picture)));
    }
    if (std::ranges::none_of(wanted, same)) wanted.push_back(picture);
    return 0;
}

bool SpriteLibrary::LoadGathered() {
    gathering = false;
    if (wanted.empty()) return false;
    loadedOnTheSpot += wanted.size();

    // A picture already being decoded ahead of need is waited for rather than decoded again.
    std::erase_if(wanted, [&](const Wanted& picture) {
        const auto found = std::ranges::find_if(decoding, [&](const Decoding& each) {
            return each.picture.rendering == picture.rendering && each.picture.grey == picture.grey;
        });
        if (found == decoding.end()) return false;
        bytesAhead -= found->picture.bytes;
        Load(picture, found->decoded.get());
        decoding.erase(found);
        return true;
    });
    if (wanted.empty()) return true;
    size_t bytes = 0;
    for (const Wanted& picture : wanted) bytes += picture.bytes;
    if (bytes >= LargeLoad) GiveWay();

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

void SpriteLibrary::StartPreparing(uint64_t frame) {
    preparingNow = true;
    now = frame;
    preparing.clear();
}

void SpriteLibrary::StopPreparing() {
    preparingNow = false;
    // The art within bounds serves the most screens when what several of them share comes first, and then the
    // smallest pictures.
    std::ranges::stable_sort(preparing, [](const Wanted& one, const Wanted& other) {
        return one.uses != other.uses ? one.uses > other.uses : one.bytes < other.bytes;
    });
}

void SpriteLibrary::PrepareSome() {
    // A few small textures a frame, or one large, so that no frame takes long; one drawn meanwhile was made on the
    // spot, and one let go meanwhile is no longer wanted.
    for (size_t texels = 0; texels < MostTexelsPreparedAFrame;) {
        const auto ready = std::ranges::find_if(decoding, [](const Decoding& each) {
            return each.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (ready == decoding.end()) break;
        Decoding done = std::move(*ready);
        decoding.erase(ready);
        std::optional<Platform::Picture> picture = done.decoded.get();
        SpriteRecord::Rendering& rendering = *done.picture.rendering;
        if (!picture || IsMade(done.picture) || rendering.lastUsed < releasedBefore) {
            bytesAhead -= done.picture.bytes;
            if (!picture) Load(done.picture, {});
            continue;
        }
        texels += picture->pixels.size();
        Load(done.picture, std::move(picture));
        rendering.ahead += done.picture.bytes;
    }
    // Each as long as the art ahead stays within its bounds.
    std::erase_if(preparing, IsMade);
    for (auto next = preparing.begin(); next != preparing.end() && decoding.size() < MostPreparedAtOnce;) {
        if (bytesAhead + next->bytes > MostBytesAhead) {
            next = preparing.erase(next);
            continue;
        }
        bytesAhead += next->bytes;
        auto decoded =
            std::async(std::launch::async, [this, file = FileOf(*next)] { return graphics.ReadPicture(file); });
        decoding.push_back({std::move(*next), std::move(decoded)});
        next = preparing.erase(next);
    }
}

void SpriteLibrary::GiveWay() {
    // What is being decoded ahead is waited for and dropped, so that none of it lies beside what is loaded now.
    for (const Decoding& each : decoding) {
        each.decoded.wait();
        bytesAhead -= each.picture.bytes;
    }
    decoding.clear();
    preparing.clear();
    for (auto& [name, record] : records) {
        for (auto& rendering : record.renderings) {
            if (rendering.ahead) Release(rendering);
        }
    }
}

void SpriteLibrary::Release(SpriteRecord::Rendering& rendering) {
    bytesAhead -= std::exchange(rendering.ahead, 0);
    for (Platform::TextureId* texture : {&rendering.colour, &rendering.grey}) {
        if (*texture) graphics.DestroyTexture(std::exchange(*texture, 0));
    }
}

bool SpriteLibrary::IsMade(const Wanted& picture) {
    const SpriteRecord::Rendering& rendering = *picture.rendering;
    return (picture.grey ? rendering.grey : rendering.colour) != 0 || rendering.unreadable;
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
    releasedBefore = frame;
    const auto unused = [&](const Wanted& picture) { return picture.rendering->lastUsed < frame; };
    std::erase_if(preparing, unused);
    for (auto& [name, record] : records) {
        for (auto& rendering : record.renderings) {
            if (rendering.lastUsed < frame) Release(rendering);
        }
    }
}

void SpriteLibrary::ReleaseTextures() {
    for (auto& [name, record] : records) {
        for (auto& rendering : record.renderings) Release(rendering);
    }
}

}  // namespace Engine
