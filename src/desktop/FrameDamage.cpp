#include "desktop/FrameDamage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace Desktop {
namespace {

using Platform::DrawList;
using Platform::PixelRect;
using Platform::Vertex;

/// One triangle of a frame, with a digest to tell most unequal ones apart quickly.
struct Triangle {
    uint64_t digest;
    uint32_t firstVertex;
    uint32_t batch;
    /// Drawn from texels changed since the last frame: it matches nothing.
    bool stale;
};

/// The least and the most of a triangle's corners in two of their coordinates: left, right, top, bottom.
template <float Vertex::*X, float Vertex::*Y>
std::array<float, 4> Extent(const Vertex* corners) {
    std::array<float, 4> extent{corners[0].*X, corners[0].*X, corners[0].*Y, corners[0].*Y};
    for (int corner = 1; corner < 3; ++corner) {
        extent[0] = std::min(extent[0], corners[corner].*X);
        extent[1] = std::max(extent[1], corners[corner].*X);
        extent[2] = std::min(extent[2], corners[corner].*Y);
        extent[3] = std::max(extent[3], corners[corner].*Y);
    }
    return extent;
}

uint64_t Mix(uint64_t digest, uint64_t word) {
    digest ^= word + 0x9e3779b97f4a7c15 + (digest << 6) + (digest >> 2);
    return digest;
}

uint64_t DigestOf(const DrawList::Batch& batch, const Vertex* vertices) {
    uint64_t digest =
        Mix(batch.texture, static_cast<uint64_t>(batch.clip.x) << 32 | static_cast<uint32_t>(batch.clip.y));
    digest = Mix(digest, static_cast<uint64_t>(batch.clip.width) << 32 | static_cast<uint32_t>(batch.clip.height));
    static_assert(sizeof(Vertex) % sizeof(uint32_t) == 0);
    uint32_t words[3 * sizeof(Vertex) / sizeof(uint32_t)];
    std::memcpy(words, vertices, sizeof(words));
    for (const uint32_t word : words) digest = Mix(digest, word);
    return digest;
}

bool TouchesChange(const Vertex* vertices, const FrameDamage::TextureChange& change) {
    if (change.areas.empty()) return true;
    const auto [left, right, top, bottom] = Extent<&Vertex::u, &Vertex::v>(vertices);
    // Smooth sampling reads a texel beyond the edge.
    const int x0 = static_cast<int>(std::floor(left * static_cast<float>(change.width))) - 1;
    const int y0 = static_cast<int>(std::floor(top * static_cast<float>(change.height))) - 1;
    const int x1 = static_cast<int>(std::ceil(right * static_cast<float>(change.width))) + 1;
    const int y1 = static_cast<int>(std::ceil(bottom * static_cast<float>(change.height))) + 1;
    const PixelRect read{x0, y0, x1 - x0, y1 - y0};
    return std::ranges::any_of(change.areas, [&](const PixelRect& area) { return !IsEmpty(Intersection(read, area)); });
}

std::vector<Triangle> TrianglesOf(const DrawList& frame, const FrameDamage::TextureChanges& changedTextures) {
    std::vector<Triangle> triangles;
    triangles.reserve(frame.vertices.size() / 3);
    uint32_t first = 0;
    for (uint32_t index = 0; index < frame.batches.size(); ++index) {
        const DrawList::Batch& batch = frame.batches[index];
        const auto change = changedTextures.find(batch.texture);
        for (int vertex = 0; vertex + 3 <= batch.vertexCount; vertex += 3, first += 3) {
            const Vertex* corners = &frame.vertices[first];
            const bool stale = change != changedTextures.end() && TouchesChange(corners, change->second);
            triangles.push_back({DigestOf(batch, corners), first, index, stale});
        }
        first += static_cast<uint32_t>(batch.vertexCount % 3);
    }
    return triangles;
}

bool Same(const DrawList& lastFrame, const Triangle& last, const DrawList& nextFrame, const Triangle& next) {
    if (last.digest != next.digest || last.stale || next.stale) return false;
    const DrawList::Batch &a = lastFrame.batches[last.batch], &b = nextFrame.batches[next.batch];
    return a.texture == b.texture && a.clip == b.clip &&
           std::equal(&lastFrame.vertices[last.firstVertex], &lastFrame.vertices[last.firstVertex] + 3,
                      &nextFrame.vertices[next.firstVertex]);
}

/// Whether two triangles cover the same pixels with the same texels, whatever their colours.
bool SamePlace(const DrawList& lastFrame, const Triangle& last, const DrawList& nextFrame, const Triangle& next) {
    const DrawList::Batch &a = lastFrame.batches[last.batch], &b = nextFrame.batches[next.batch];
    if (a.texture != b.texture || a.clip != b.clip) return false;
    for (uint32_t corner = 0; corner < 3; ++corner) {
        const Vertex &p = lastFrame.vertices[last.firstVertex + corner],
                     &q = nextFrame.vertices[next.firstVertex + corner];
        if (p.x != q.x || p.y != q.y || p.u != q.u || p.v != q.v) return false;
    }
    return true;
}

int64_t Area(const PixelRect& rect) {
    return IsEmpty(rect) ? 0 : int64_t{rect.width} * rect.height;
}

/// Joins overlapping areas, then the pairs that waste least, until at most `most` are left.
void Reduce(std::vector<PixelRect>& areas, size_t most) {
    const auto join = [&](size_t a, size_t b) {
        areas[a] = Union(areas[a], areas[b]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(b));
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < areas.size() && !joined; ++a) {
            for (size_t b = a + 1; b < areas.size() && !joined; ++b) {
                if (IsEmpty(Intersection(areas[a], areas[b]))) continue;
                join(a, b);
                joined = true;
            }
        }
    }
    while (areas.size() > most) {
        size_t bestA = 0, bestB = 1;
        int64_t leastWaste = INT64_MAX;
        for (size_t a = 0; a < areas.size(); ++a) {
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const int64_t waste = Area(Union(areas[a], areas[b])) - Area(areas[a]) - Area(areas[b]);
                if (waste < leastWaste) std::tie(leastWaste, bestA, bestB) = std::tuple(waste, a, b);
            }
        }
        join(bestA, bestB);
        // A joined area may now overlap another.
        Reduce(areas, areas.size());
    }
}

/// Gathers the damaged areas. A few are kept as they are, joined where they overlap; many are marked on a grid of
/// tiles, whose runs of damaged tiles become the areas, so that scattered damage, as a ring, is not drawn as the
/// box around it.
class Areas {
public:
    explicit Areas(const PixelRect& window)
        : window(window),
          columns((window.width + FrameDamage::Tile - 1) / FrameDamage::Tile),
          rows((window.height + FrameDamage::Tile - 1) / FrameDamage::Tile),
          damaged(static_cast<size_t>(columns) * rows, false) {}

    /// Whether all of `rect` is damaged already, so that nothing need be asked of it.
    bool Covers(const PixelRect& rect) const {
        if (!onGrid) return false;
        const auto [column0, row0, column1, row1] = TilesOf(rect);
        for (int row = row0; row < row1; ++row) {
            for (int column = column0; column < column1; ++column) {
                if (!damaged[static_cast<size_t>(row) * columns + column]) return false;
            }
        }
        return true;
    }

    void Add(const PixelRect& rect) {
        if (IsEmpty(rect)) return;
        Mark(rect);
        if (onGrid) return;
        if (!areas.empty() && !IsEmpty(Intersection(areas.back(), rect))) {
            const PixelRect joined = Union(areas.back(), rect);
            exactArea += Area(joined) - Area(areas.back());
            areas.back() = joined;
        } else {
            exactArea += Area(rect);
            areas.push_back(rect);
        }
        // Many areas, or areas grown well past the tiles that they damage, are left to the tiles.
        constexpr int64_t tileArea = int64_t{FrameDamage::Tile} * FrameDamage::Tile;
        onGrid = areas.size() > 4 * FrameDamage::MostAreas || exactArea > 2 * markedTiles * tileArea;
    }

    std::vector<PixelRect> Result() {
        std::vector<PixelRect> runs = Runs();
        if (!onGrid) {
            // Areas joined where they overlap can grow into the box around damage that is spread thin, as a ring of
            // blocks each reaching a pixel into the next: the tiles are kept where they draw less.
            Reduce(areas, areas.size());
            onGrid = areas.size() > FrameDamage::MostAreas || Damaged(runs) < Damaged(areas);
        }
        // Each area costs a pass over the frame and a draw of each picture in it, more than a few pixels more do.
        if (onGrid) areas = FrameDamage::Joined(std::move(runs), FrameDamage::MostAreas);
        if (static_cast<double>(Damaged(areas)) > FrameDamage::WholeShare * static_cast<double>(Area(window))) {
            return {window};
        }
        return std::move(areas);
    }

private:
    std::array<int, 4> TilesOf(const PixelRect& rect) const {
        const PixelRect within = Intersection(rect, window);
        constexpr int tile = FrameDamage::Tile;
        return {within.x / tile, within.y / tile, (within.x + within.width + tile - 1) / tile,
                (within.y + within.height + tile - 1) / tile};
    }

    void Mark(const PixelRect& rect) {
        const auto [column0, row0, column1, row1] = TilesOf(rect);
        for (int row = row0; row < row1; ++row) {
            for (int column = column0; column < column1; ++column) {
                std::vector<bool>::reference tile = damaged[static_cast<size_t>(row) * columns + column];
                markedTiles += tile ? 0 : 1;
                tile = true;
            }
        }
    }

    static int64_t Damaged(const std::vector<PixelRect>& areas) {
        int64_t damaged = 0;
        for (const PixelRect& area : areas) damaged += Area(area);
        return damaged;
    }

    /// The runs of damaged tiles in each row, a run joined with the same one in the rows below; where they are more
    /// than MostTileAreas, the same on tiles twice as large.
    std::vector<PixelRect> Runs() const {
        for (int scale = 1;; scale *= 2) {
            const int tile = FrameDamage::Tile * scale;
            const int wide = (columns + scale - 1) / scale, high = (rows + scale - 1) / scale;
            const auto isDamaged = [&](int column, int row) {
                for (int y = row * scale; y < std::min((row + 1) * scale, rows); ++y) {
                    for (int x = column * scale; x < std::min((column + 1) * scale, columns); ++x) {
                        if (damaged[static_cast<size_t>(y) * columns + x]) return true;
                    }
                }
                return false;
            };
            std::vector<PixelRect> runs;
            // The runs of the row above, still open to be carried down.
            std::vector<size_t> open, stillOpen;
            for (int row = 0; row < high; ++row) {
                stillOpen.clear();
                for (int column = 0; column < wide;) {
                    if (!isDamaged(column, row)) {
                        ++column;
                        continue;
                    }
                    const int first = column;
                    while (column < wide && isDamaged(column, row)) ++column;
                    const PixelRect run =
                        Intersection({first * tile, row * tile, (column - first) * tile, tile}, window);
                    const auto above = std::ranges::find_if(
                        open, [&](size_t index) { return runs[index].x == run.x && runs[index].width == run.width; });
                    if (above != open.end()) {
                        runs[*above].height = run.y + run.height - runs[*above].y;
                        stillOpen.push_back(*above);
                    } else {
                        stillOpen.push_back(runs.size());
                        runs.push_back(run);
                    }
                }
                std::swap(open, stillOpen);
            }
            if (runs.size() <= FrameDamage::MostTileAreas || tile >= std::max(window.width, window.height)) {
                return runs;
            }
        }
    }

    PixelRect window;
    int columns, rows;
    bool onGrid = false;
    std::vector<PixelRect> areas;
    int64_t exactArea = 0, markedTiles = 0;
    std::vector<bool> damaged;
};

}  // namespace

struct FrameDamage::TexelMap {
    double ux, uy, u0, vx, vy, v0;
    const FrameDamage::Coverage* coverage;

    static std::optional<TexelMap> Of(const Vertex* v, const FrameDamage::Coverage& coverage) {
        const double x1 = v[1].x - v[0].x, y1 = v[1].y - v[0].y, x2 = v[2].x - v[0].x, y2 = v[2].y - v[0].y;
        const double determinant = x1 * y2 - x2 * y1;
        if (std::abs(determinant) < 1e-6 || !std::isfinite(determinant)) return {};
        const double du1 = (v[1].u - v[0].u) * coverage.width, du2 = (v[2].u - v[0].u) * coverage.width;
        const double dv1 = (v[1].v - v[0].v) * coverage.height, dv2 = (v[2].v - v[0].v) * coverage.height;
        TexelMap map{};
        map.ux = (du1 * y2 - du2 * y1) / determinant;
        map.uy = (du2 * x1 - du1 * x2) / determinant;
        map.u0 = v[0].u * coverage.width - map.ux * v[0].x - map.uy * v[0].y;
        map.vx = (dv1 * y2 - dv2 * y1) / determinant;
        map.vy = (dv2 * x1 - dv1 * x2) / determinant;
        map.v0 = v[0].v * coverage.height - map.vx * v[0].x - map.vy * v[0].y;
        map.coverage = &coverage;
        return map;
    }

    std::pair<double, double> At(double x, double y) const { return {ux * x + uy * y + u0, vx * x + vy * y + v0}; }

    /// The texels that smooth sampling reads to draw `rect`: left, top, right, bottom.
    std::array<double, 4> Footprint(const PixelRect& rect) const {
        const double x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
        double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
        for (const auto& [x, y] : {std::pair(x0, y0), std::pair(x1, y0), std::pair(x0, y1), std::pair(x1, y1)}) {
            const auto [u, v] = At(x, y);
            left = std::min(left, u), right = std::max(right, u), top = std::min(top, v), bottom = std::max(bottom, v);
        }
        // Smooth sampling reads a texel beyond.
        return {left - 1, top - 1, right + 1, bottom + 1};
    }

    /// Whether any texel that `rect` reads is not clear; beyond its edges a texture's outer texels are drawn out.
    bool ShowsIn(const PixelRect& rect) const {
        auto [left, top, right, bottom] = Footprint(rect);
        if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) return true;
        constexpr int block = FrameDamage::Coverage::Block;
        const int columns = coverage->Columns(), rows = coverage->Rows();
        if (columns <= 0 || rows <= 0) return false;
        const auto blockOf = [](double texel, int blocks) {
            return static_cast<int>(std::clamp(std::floor(texel / block), 0.0, static_cast<double>(blocks - 1)));
        };
        const int column0 = blockOf(left, columns), column1 = blockOf(right, columns);
        const int row0 = blockOf(top, rows), row1 = blockOf(bottom, rows);
        for (int row = row0; row <= row1; ++row) {
            for (int column = column0; column <= column1; ++column) {
                if (coverage->filled[static_cast<size_t>(row) * columns + column]) return true;
            }
        }
        return false;
    }
};

struct FrameDamage::Occluder {
    std::array<std::pair<double, double>, 4> corners;
    int count;
    TexelMap map;
    PixelRect clip, bounds;
    /// Its triangle's place in the last frame and in the next, and its first vertex.
    size_t last, next, firstVertex;

    bool Inside(double x, double y) const {
        double turn = 0;
        for (int corner = 0; corner < count; ++corner) {
            const auto [ax, ay] = corners[corner];
            const auto [bx, by] = corners[(corner + 1) % count];
            const double cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
            if (cross == 0) continue;
            if (turn == 0) turn = cross;
            if ((cross > 0) != (turn > 0)) return false;
        }
        return true;
    }

    /// Whether every pixel of `rect` shows this and nothing under it.
    bool Hides(const PixelRect& rect) const {
        if (Intersection(rect, clip) != rect || Intersection(rect, bounds) != rect) return false;
        const double x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
        if (!Inside(x0, y0) || !Inside(x1, y0) || !Inside(x0, y1) || !Inside(x1, y1)) return false;
        const FrameDamage::Coverage* const coverage = map.coverage;
        const auto [left, top, right, bottom] = map.Footprint(rect);
        if (left < 0 || top < 0 || right > coverage->width || bottom > coverage->height) return false;
        constexpr int block = FrameDamage::Coverage::Block;
        const int columns = coverage->Columns();
        for (int row = static_cast<int>(top) / block; row <= static_cast<int>(bottom) / block; ++row) {
            for (int column = static_cast<int>(left) / block; column <= static_cast<int>(right) / block; ++column) {
                if (row >= coverage->Rows() || column >= columns) return false;
                if (!coverage->opaque[static_cast<size_t>(row) * columns + column]) return false;
            }
        }
        return true;
    }
};

namespace {

using Occluder = FrameDamage::Occluder;
using TexelMap = FrameDamage::TexelMap;

/// The triangle of `frame` at `firstVertex` as an occluder, with the next one where the two make a quad.
std::optional<Occluder> OccluderOf(const DrawList& frame, uint32_t firstVertex, uint32_t end,
                                   const DrawList::Batch& batch, const FrameDamage::Coverage* coverage) {
    const Vertex* v = &frame.vertices[firstVertex];
    for (int corner = 0; corner < 3; ++corner) {
        if (v[corner].color.a != 255) return {};
    }
    if (!coverage || coverage->opaque.empty()) return {};
    const PixelRect bounds = FrameDamage::Bounds(frame, firstVertex, batch.clip);
    // Small ones hide little, and each is asked of every damaged block.
    if (IsEmpty(bounds) || bounds.width < 32 || bounds.height < 32) return {};
    const std::optional<TexelMap> map = TexelMap::Of(v, *coverage);
    if (!map) return {};
    Occluder occluder{};
    occluder.map = *map;
    occluder.clip = batch.clip;
    occluder.bounds = bounds;
    occluder.corners = {std::pair(v[0].x, v[0].y), std::pair(v[1].x, v[1].y), std::pair(v[2].x, v[2].y)};
    occluder.count = 3;
    occluder.firstVertex = firstVertex;
    // A fan of four corners: the next triangle begins with this one's first and last.
    if (firstVertex + 6 <= end && v[3] == v[0] && v[4] == v[2]) {
        const Vertex& d = v[5];
        const auto [u, w] = occluder.map.At(d.x, d.y);
        const bool sameMapping =
            std::abs(u - d.u * map->coverage->width) < 0.01 && std::abs(w - d.v * map->coverage->height) < 0.01;
        const bool opaqueToo = d.color.a == 255;
        if (sameMapping && opaqueToo) {
            occluder.corners[3] = std::pair(d.x, d.y);
            occluder.count = 4;
        }
    }
    return occluder;
}

/// Adds what the triangle at `firstVertex` of `frame` can change: its bounds, or where its texture has blocks that
/// are not clear, the parts of its bounds over them.
template <typename Emit>
void AddTriangle(const Emit& emit, const DrawList& frame, uint32_t firstVertex, const DrawList::Batch& batch,
                 const FrameDamage::Coverages& coverages) {
    const PixelRect bounds = FrameDamage::Bounds(frame, firstVertex, batch.clip);
    const auto found = coverages.find(batch.texture);
    if (IsEmpty(bounds) || found == coverages.end()) return emit(bounds);
    const FrameDamage::Coverage& coverage = found->second;
    const Vertex* corners = &frame.vertices[firstVertex];
    // Texel coordinates of the corners, and the place of a texel as a sum of them.
    double u[3], v[3];
    for (int corner = 0; corner < 3; ++corner) {
        u[corner] = double{corners[corner].u} * coverage.width;
        v[corner] = double{corners[corner].v} * coverage.height;
    }
    const double du1 = u[1] - u[0], dv1 = v[1] - v[0], du2 = u[2] - u[0], dv2 = v[2] - v[0];
    const double determinant = du1 * dv2 - du2 * dv1;
    const double left = std::min({u[0], u[1], u[2]}), right = std::max({u[0], u[1], u[2]});
    const double top = std::min({v[0], v[1], v[2]}), bottom = std::max({v[0], v[1], v[2]});
    // Beyond its edges a texture's outer texels are drawn out, and a flat triangle maps no texel to one place.
    const bool within = left >= -0.5 && top >= -0.5 && right <= coverage.width + 0.5 && bottom <= coverage.height + 0.5;
    if (!within || std::abs(determinant) < 1e-6 || !std::isfinite(determinant)) return emit(bounds);
    const auto place = [&](double tu, double tv) {
        const double a = ((tu - u[0]) * dv2 - du2 * (tv - v[0])) / determinant;
        const double b = (du1 * (tv - v[0]) - (tu - u[0]) * dv1) / determinant;
        return std::pair(corners[0].x + a * (corners[1].x - corners[0].x) + b * (corners[2].x - corners[0].x),
                         corners[0].y + a * (corners[1].y - corners[0].y) + b * (corners[2].y - corners[0].y));
    };
    constexpr int block = FrameDamage::Coverage::Block;
    const int columns = coverage.Columns(), rows = coverage.Rows();
    const int column0 = std::max(static_cast<int>(std::floor(left)) / block - 1, 0);
    const int column1 = std::min(static_cast<int>(std::ceil(right)) / block + 1, columns - 1);
    const int row0 = std::max(static_cast<int>(std::floor(top)) / block - 1, 0);
    const int row1 = std::min(static_cast<int>(std::ceil(bottom)) / block + 1, rows - 1);
    for (int row = row0; row <= row1; ++row) {
        for (int column = column0; column <= column1; ++column) {
            if (!coverage.filled[static_cast<size_t>(row) * columns + column]) continue;
            // Smooth sampling reaches a texel beyond the block, and smoothed edges a pixel beyond.
            const double u0 = column * block - 1, u1 = (column + 1) * block + 1;
            const double v0 = row * block - 1, v1 = (row + 1) * block + 1;
            double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (const auto& [tu, tv] : {std::pair(u0, v0), std::pair(u1, v0), std::pair(u0, v1), std::pair(u1, v1)}) {
                const auto [x, y] = place(tu, tv);
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
            if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
                return emit(bounds);
            }
            constexpr double far = 1e7;
            const int px0 = static_cast<int>(std::floor(std::clamp(x0, -far, far))) - 1;
            const int py0 = static_cast<int>(std::floor(std::clamp(y0, -far, far))) - 1;
            const int px1 = static_cast<int>(std::ceil(std::clamp(x1, -far, far))) + 1;
            const int py1 = static_cast<int>(std::ceil(std::clamp(y1, -far, far))) + 1;
            emit(Intersection(bounds, {px0, py0, px1 - px0, py1 - py0}));
        }
    }
}

}  // namespace

FrameDamage::Coverage FrameDamage::Coverage::Of(const Platform::Picture& picture) {
    Coverage coverage{picture.width, picture.height, {}, {}};
    coverage.filled.assign(static_cast<size_t>(coverage.Columns()) * coverage.Rows(), false);
    if (picture.pixels.empty()) return coverage;
    if (picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height) return coverage;
    coverage.opaque.assign(coverage.filled.size(), false);
    // A picture is millions of texels, and is read once, a block's width of a row at a time: what of it is not
    // clear, and the alpha of all of it.
    const int columns = coverage.Columns();
    std::vector<uint32_t> anything(static_cast<size_t>(columns)), alpha(static_cast<size_t>(columns));
    for (int blockRow = 0; blockRow < coverage.Rows(); ++blockRow) {
        std::ranges::fill(anything, 0);
        std::ranges::fill(alpha, 255);
        const int end = std::min(picture.height, (blockRow + 1) * Block);
        for (int y = blockRow * Block; y < end; ++y) {
            const Platform::Pixel* const row = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
            for (int column = 0; column < columns; ++column) {
                const int left = column * Block, right = std::min(picture.width, left + Block);
                uint32_t any = 0, all = 255;
                for (int x = left; x < right; ++x) {
                    uint32_t texel = 0;
                    std::memcpy(&texel, &row[x], sizeof texel);
                    any |= texel;
                    all &= row[x].a;
                }
                anything[static_cast<size_t>(column)] |= any;
                alpha[static_cast<size_t>(column)] &= all;
            }
        }
        for (int column = 0; column < columns; ++column) {
            const size_t block = static_cast<size_t>(blockRow) * columns + column;
            coverage.filled[block] = anything[static_cast<size_t>(column)] != 0;
            coverage.opaque[block] = alpha[static_cast<size_t>(column)] == 255;
        }
    }
    return coverage;
}

void FrameDamage::Coverage::Add(int x, int y, const Platform::Picture& part) {
    const Platform::Pixel clear{0, 0, 0, 0};
    if (part.pixels.size() < static_cast<size_t>(part.width) * part.height) return;
    for (int row = 0; row < part.height; ++row) {
        const int texelRow = y + row;
        if (texelRow < 0 || texelRow >= height) continue;
        for (int column = 0; column < part.width; ++column) {
            const int texelColumn = x + column;
            if (texelColumn < 0 || texelColumn >= width) continue;
            const size_t index = static_cast<size_t>(texelRow / Block) * Columns() + texelColumn / Block;
            if (!opaque.empty()) opaque[index] = false;
            if (filled[index]) {
                // The rest of the block's row in the part tells nothing more.
                column = std::max(column, (texelColumn / Block + 1) * Block - 1 - x);
                continue;
            }
            if (part.pixels[static_cast<size_t>(row) * part.width + column] != clear) filled[index] = true;
        }
    }
}

FrameDamage::Cover::Cover(const DrawList& frame, const Coverages& coverages) : bounds(frame.vertices.size()) {
    reach.reserve(frame.batches.size());
    uint32_t first = 0;
    for (const DrawList::Batch& batch : frame.batches) {
        const uint32_t end = first + static_cast<uint32_t>(batch.vertexCount);
        const auto found = coverages.find(batch.texture);
        const Coverage* const coverage = found == coverages.end() ? nullptr : &found->second;
        PixelRect batchReach{};
        for (; first + 3 <= end; first += 3) {
            const PixelRect& triangle = bounds[first] = Bounds(frame, first, batch.clip);
            batchReach = Union(batchReach, triangle);
            if (std::optional<Occluder> occluder = OccluderOf(frame, first, end, batch, coverage)) {
                occluders.push_back(*occluder);
            }
            // A large picture is asked of each area whether it has texels there that are not clear.
            if (!coverage || triangle.width < 32 || triangle.height < 32) continue;
            if (const std::optional<TexelMap> map = TexelMap::Of(&frame.vertices[first], *coverage)) {
                if (mapOf.empty()) mapOf.assign(frame.vertices.size(), -1);
                mapOf[first] = static_cast<int32_t>(maps.size());
                maps.push_back(*map);
            }
        }
        reach.push_back(batchReach);
        first = end;
    }
}

FrameDamage::Cover::~Cover() = default;

size_t FrameDamage::Cover::FirstShown(const PixelRect& area) const {
    for (auto occluder = occluders.rbegin(); occluder != occluders.rend(); ++occluder) {
        if (occluder->Hides(area)) return occluder->firstVertex;
    }
    return 0;
}

bool FrameDamage::Cover::Shows(size_t firstVertex, const PixelRect& area) const {
    return firstVertex >= mapOf.size() || mapOf[firstVertex] < 0 ||
           maps[static_cast<size_t>(mapOf[firstVertex])].ShowsIn(area);
}

std::vector<PixelRect> FrameDamage::Joined(std::vector<PixelRect> areas, size_t most) {
    Reduce(areas, most);
    return areas;
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect FrameDamage::Bounds(const DrawList& frame, size_t firstVertex, const PixelRect& clip) {
    const Vertex* corners = &frame.vertices[firstVertex];
    const auto [left, right, top, bottom] = Extent<&Vertex::x, &Vertex::y>(corners);
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) {
        return Intersection(clip, {0, 0, frame.width, frame.height});
    }
    // Far outside the window, a triangle touches nothing; the limits keep the rounding within an int.
    constexpr float far = 1e7f;
    const auto whole = [&](float value, float (*round)(float)) {
        return static_cast<int>(round(std::clamp(value, -far, far)));
    };
    const int x0 = whole(left, std::floor) - 1, y0 = whole(top, std::floor) - 1;
    const int x1 = whole(right, std::ceil) + 1, y1 = whole(bottom, std::ceil) + 1;
    return Intersection(Intersection({x0, y0, x1 - x0, y1 - y0}, clip), {0, 0, frame.width, frame.height});
}

std::vector<PixelRect> FrameDamage::Between(const DrawList& last, const DrawList& next,
                                            const TextureChanges& changedTextures, const Coverages& coverages) {
    const PixelRect window{0, 0, next.width, next.height};
    if (last.width != next.width || last.height != next.height || last.background != next.background) {
        return {window};
    }
    const std::vector<Triangle> before = TrianglesOf(last, changedTextures), after = TrianglesOf(next, changedTextures);
    Areas areas(window);
    std::vector<size_t> lostOnes, gainedOnes;
    std::vector<Occluder> occluders;
    const auto lost = [&](size_t index) { lostOnes.push_back(index); };
    const auto gained = [&](size_t index) { gainedOnes.push_back(index); };
    std::vector<uint32_t> batchEnds;
    for (uint32_t end = 0; const DrawList::Batch& batch : next.batches) batchEnds.push_back(end += batch.vertexCount);
    const auto matched = [&](size_t i, size_t j) {
        const DrawList::Batch& batch = next.batches[after[j].batch];
        const uint32_t end = batchEnds[after[j].batch];
        const auto found = coverages.find(batch.texture);
        const FrameDamage::Coverage* const coverage = found == coverages.end() ? nullptr : &found->second;
        if (std::optional<Occluder> occluder = OccluderOf(next, after[j].firstVertex, end, batch, coverage)) {
            occluder->last = i, occluder->next = j;
            occluders.push_back(*occluder);
        }
    };

    // Walks both frames in order, matching equal triangles. Where they part, the nearest point where they meet
    // again is looked for within a reach: some triangles gone, some come, or some changed in place.
    constexpr size_t reach = 128;
    // Past this many comparisons the frames have little in common, and the whole window is drawn.
    const size_t budget = 64 * (before.size() + after.size()) + 4096;
    size_t compared = 0;
    size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (Same(last, before[i], next, after[j])) {
            matched(i++, j++);
            continue;
        }
        size_t skipBefore = 1, skipAfter = 1;
        for (size_t step = 1; step <= reach; ++step) {
            compared += 3;
            if (i + step < before.size() && Same(last, before[i + step], next, after[j])) {
                std::tie(skipBefore, skipAfter) = std::pair(step, 0);
                break;
            }
            if (j + step < after.size() && Same(last, before[i], next, after[j + step])) {
                std::tie(skipBefore, skipAfter) = std::pair(0, step);
                break;
            }
            if (i + step < before.size() && j + step < after.size() &&
                Same(last, before[i + step], next, after[j + step])) {
                std::tie(skipBefore, skipAfter) = std::pair(step, step);
                break;
            }
        }
        if (compared > budget) return {window};
        // One changed in place, as by its colour alone, damages no more than it does in the next frame.
        for (; skipBefore > 0 && skipBefore == skipAfter; --skipBefore, --skipAfter) {
            if (!SamePlace(last, before[i], next, after[j])) lost(i);
            ++i;
            gained(j++);
        }
        for (; skipBefore > 0; --skipBefore) lost(i++);
        for (; skipAfter > 0; --skipAfter) gained(j++);
    }
    for (; i < before.size(); ++i) lost(i);
    for (; j < after.size(); ++j) gained(j);
    // What is drawn under an opaque part of a triangle that follows it in both frames never shows.
    std::vector<const Occluder*> over;
    const auto add = [&](const DrawList& frame, const Triangle& triangle, size_t order, size_t Occluder::*place) {
        const PixelRect bounds = Bounds(frame, triangle.firstVertex, frame.batches[triangle.batch].clip);
        over.clear();
        for (const Occluder& occluder : occluders) {
            if (occluder.*place > order && !IsEmpty(Intersection(occluder.bounds, bounds))) over.push_back(&occluder);
        }
        const auto emit = [&](const PixelRect& rect) {
            if (IsEmpty(rect) || areas.Covers(rect)) return;
            if (std::ranges::any_of(over, [&](const Occluder* occluder) { return occluder->Hides(rect); })) return;
            areas.Add(rect);
        };
        AddTriangle(emit, frame, triangle.firstVertex, frame.batches[triangle.batch], coverages);
    };
    for (const size_t index : lostOnes) add(last, before[index], index, &Occluder::last);
    for (const size_t index : gainedOnes) add(next, after[index], index, &Occluder::next);
    return areas.Result();
}

}  // namespace Desktop
