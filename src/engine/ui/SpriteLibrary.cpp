#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ranges>
#include <thread>

#include "engine/App.h"
#include "engine/core/DataFile.h"
#include "platform/Log.h"

namespace Engine {
namespace {

/// A picture enlarged by this much still looks sharp, and spares loading one four times the size.
constexpr float ToleratedEnlargement = 1.1f;

/// A new scene's pictures are decoded in its first frame, which waits for them: as many threads as a machine of
/// eight cores has, fewer on a smaller one, each taking a band of a quarter of a million texels at a time.
constexpr size_t MostDecodingThreads = 8;
/// Pictures decoded ahead of need at once, away from the frames: one, as it is megabytes, and held twice, until it is
/// a texture.
constexpr size_t MostPreparedAtOnce = 1;
/// Made textures a frame, ahead of need: a few milliseconds.
constexpr size_t MostTexelsPreparedAFrame = 512 * 512;
/// The art made ahead of need and not yet drawn, in bytes of pixels, and all the art held with it, what the scene
/// shows and what is made ahead: the lobby, with little art of its own, readies as much of its screens as the first
/// allows, and a table, with much, as much as the second leaves, while the peak of memory stays what a scene change
/// and the house advertisement make.
constexpr size_t MostBytesAhead = 21 << 20, MostBytesHeld = 38 << 20;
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
            for (const float density : entry.at("densities")) record.renderings.push_back({.density = density});
            Require(!record.renderings.empty(), name + " has no densities");
            const nlohmann::json banded = entry.value("bands", nlohmann::json::object());
            for (const auto& [density, bands] : banded.items()) {
                const auto rendering =
                    std::ranges::find(record.renderings, std::stof(density), &SpriteRecord::Rendering::density);
                Require(rendering != record.renderings.end(), name + " has bands at a density it lacks");
                rendering->width = bands.at("width");
                rendering->bands = bands.at("rows").get<std::vector<int>>();
                Require(rendering->width > 0 && !rendering->bands.empty() &&
                            std::ranges::all_of(rendering->bands, [](int rows) { return rows > 0; }),
                        name + " has empty bands");
            }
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
        return Load(picture, Decode(picture));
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
    // those under way leave room for it: the largest are begun first, and the small ones fill the room left. The
    // bands of a picture kept in bands are decoded side by side too, straight into its rows.
    std::ranges::stable_sort(wanted, std::greater{}, &Wanted::bytes);
    enum class Step { Waiting, Starting, Decoding, Decoded, Loaded };
    struct Progress {
        Step step = Step::Waiting;
        size_t bandsBegun = 0, bandsDone = 0;
        bool failed = false;
    };
    std::vector<Progress> progress(wanted.size());
    std::vector<std::optional<Platform::Picture>> pictures(wanted.size());
    std::mutex lock;
    std::condition_variable_any changed;
    size_t underWay = 0;
    const auto count = [&](Step step) { return std::ranges::count(progress, step, &Progress::step); };
    const auto decode = [&](std::stop_token stop) {
        std::unique_lock held(lock);
        // The next band of a picture under way, or else the first picture still waiting that there is room for, to
        // be begun: its index and band, or `none`.
        constexpr size_t none = std::numeric_limits<size_t>::max(), begin = none;
        const auto next = [&]() -> std::pair<size_t, size_t> {
            for (size_t index = 0; index < wanted.size(); ++index) {
                Progress& each = progress[index];
                if (each.step == Step::Decoding && each.bandsBegun < BandsOf(wanted[index])) {
                    return {index, each.bandsBegun++};
                }
                if (each.step == Step::Waiting &&
                    (underWay == 0 || underWay + wanted[index].bytes <= MostDecodedBytes)) {
                    each.step = Step::Starting;
                    underWay += wanted[index].bytes;
                    return {index, begin};
                }
            }
            return {none, none};
        };
        const auto allBegun = [&] {
            return count(Step::Waiting) == 0 && count(Step::Starting) == 0 &&
                   std::ranges::none_of(std::views::iota(size_t{0}, wanted.size()), [&](size_t index) {
                       return progress[index].step == Step::Decoding &&
                              progress[index].bandsBegun < BandsOf(wanted[index]);
                   });
        };
        for (;;) {
            std::pair<size_t, size_t> job{none, none};
            if (!changed.wait(held, stop, [&] { return allBegun() || (job = next()).first != none; })) return;
            const auto [index, band] = job;
            if (index == none) return;
            const Wanted& picture = wanted[index];
            Progress& each = progress[index];
            held.unlock();
            if (band != begin) {
                const bool decoded = DecodeBand(picture, band, *pictures[index]);
                held.lock();
                each.failed |= !decoded;
                if (++each.bandsDone == BandsOf(picture)) {
                    if (each.failed) pictures[index].reset();
                    each.step = Step::Decoded;
                }
            } else if (picture.rendering->bands.empty()) {
                std::optional<Platform::Picture> decoded = graphics.ReadPicture(FileOf(picture));
                held.lock();
                pictures[index] = std::move(decoded);
                each.step = Step::Decoded;
            } else {
                std::optional<Platform::Picture> whole = StartBands(picture);
                held.lock();
                pictures[index] = std::move(whole);
                each.step = Step::Decoding;
            }
            changed.notify_all();
        }
    };
    size_t files = 0;
    for (const Wanted& picture : wanted) files += BandsOf(picture);
    const size_t threads =
        std::clamp(std::min<size_t>(MostDecodingThreads, std::thread::hardware_concurrency()), size_t{1}, files);
    std::vector<std::jthread> decoders;
    for (size_t thread = 0; thread < threads; ++thread) decoders.emplace_back(decode);
    for (size_t loaded = 0; loaded < wanted.size(); ++loaded) {
        std::unique_lock held(lock);
        changed.wait(held, [&] { return count(Step::Decoded) > 0; });
        const size_t index =
            static_cast<size_t>(std::ranges::find(progress, Step::Decoded, &Progress::step) - progress.begin());
        progress[index].step = Step::Loaded;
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
    // Each as long as the art ahead, and all the art held with what is being decoded ahead, stay within their bounds.
    std::erase_if(preparing, IsMade);
    size_t decodingBytes = 0;
    for (const Decoding& each : decoding) decodingBytes += each.picture.bytes;
    for (auto next = preparing.begin(); next != preparing.end() && decoding.size() < MostPreparedAtOnce;) {
        if (bytesAhead + next->bytes > MostBytesAhead || bytesHeld + decodingBytes + next->bytes > MostBytesHeld) {
            next = preparing.erase(next);
            continue;
        }
        bytesAhead += next->bytes;
        decodingBytes += next->bytes;
        auto decoded = std::async(std::launch::async, [this, wanted = *next] { return Decode(wanted); });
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
        if (!*texture) continue;
        graphics.DestroyTexture(std::exchange(*texture, 0));
        bytesHeld -= rendering.bytes;
    }
}

bool SpriteLibrary::IsMade(const Wanted& picture) {
    const SpriteRecord::Rendering& rendering = *picture.rendering;
    return (picture.grey ? rendering.grey : rendering.colour) != 0 || rendering.unreadable;
}

std::filesystem::path SpriteLibrary::FileOf(const Wanted& picture, size_t band) const {
    const auto& bands = picture.rendering->bands;
    if (bands.empty()) return folder / fmt::format("{}@{:g}x.png", picture.name, picture.rendering->density);
    return folder / fmt::format("{}@{:g}x_{}.png", picture.name, picture.rendering->density, band);
}

size_t SpriteLibrary::BandsOf(const Wanted& picture) {
    return std::max<size_t>(picture.rendering->bands.size(), 1);
}

std::optional<Platform::Picture> SpriteLibrary::StartBands(const Wanted& picture) {
    const SpriteRecord::Rendering& rendering = *picture.rendering;
    Platform::Picture whole{rendering.width, std::accumulate(rendering.bands.begin(), rendering.bands.end(), 0), {}};
    whole.pixels.resize(static_cast<size_t>(whole.width) * whole.height);
    return whole;
}

bool SpriteLibrary::DecodeBand(const Wanted& picture, size_t band, Platform::Picture& into) {
    const auto& bands = picture.rendering->bands;
    const int top = std::accumulate(bands.begin(), bands.begin() + static_cast<ptrdiff_t>(band), 0);
    if (graphics.ReadPictureInto(FileOf(picture, band), into, top)) return true;
    Platform::Log::Error("Cannot read the picture {}", FileOf(picture, band).string());
    return false;
}

std::optional<Platform::Picture> SpriteLibrary::Decode(const Wanted& picture) {
    if (picture.rendering->bands.empty()) return graphics.ReadPicture(FileOf(picture));
    std::optional<Platform::Picture> whole = StartBands(picture);
    for (size_t band = 0; band < BandsOf(picture); ++band) {
        if (!DecodeBand(picture, band, *whole)) return {};
    }
    return whole;
}

Platform::TextureId SpriteLibrary::Load(const Wanted& picture, std::optional<Platform::Picture> decoded) {
    SpriteRecord::Rendering& rendering = *picture.rendering;
    if (!decoded) {
        // The band that could not be read has said so.
        if (rendering.bands.empty()) Platform::Log::Error("Cannot read the picture {}", FileOf(picture).string());
        rendering.unreadable = true;
        return 0;
    }
    if (picture.grey) Desaturate(*decoded);
    Platform::TextureId& texture = picture.grey ? rendering.grey : rendering.colour;
    texture = graphics.CreateTexture(*decoded);
    if (texture) {
        rendering.bytes = picture.bytes;
        bytesHeld += picture.bytes;
    }
    return texture;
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
