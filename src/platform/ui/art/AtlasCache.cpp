/*
 * Stores a rasterised atlas as one binary file and reads it back in full, as sizes only, one page
 * at a time or in bands of rows. The layout is magic bytes, the key, the page count, then each
 * page's width, height and raw pixels, and last the frame table. Readers walk the pages in the
 * file through CacheFile; Read then parses the frame table from memory with Reader. Nothing in the
 * file names its fields, so Write and Read must keep the same order. A short or inconsistent file
 * makes the reading call fail.
 */
#include "platform/ui/art/AtlasCache.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/resources/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// A change to the layout that Write produces needs other bytes here, or a file of the old layout
// with the same key would be parsed as the new one.
constexpr char kMagic[8] = {'M', 'K', 'U', 'I', 'A', 'T', 'L', '2'};

// Gathers fields in memory in the machine's own byte order. Reader copies them back the same way,
// so both must agree on every field's width.
class Writer {
public:
    std::string out;
    void Raw(const void* p, size_t n) { out.append(static_cast<const char*>(p), n); }
    void U32(uint32_t v) { Raw(&v, 4); }
    void F(float v) { Raw(&v, 4); }
    void V(Vector2 v) { F(v.x), F(v.y); }
    // The length goes first and no terminator follows, so a five-letter name takes nine bytes.
    void S(const std::string& s) { U32(static_cast<uint32_t>(s.size())), Raw(s.data(), s.size()); }
};

// Failure sticks: once ok is false, numbers come back as 0 and strings as empty. A caller can
// therefore read a run of fields and test ok once at the end.
class Reader {
public:
    explicit Reader(const std::string& in) : in_(in) {}
    bool ok = true;
    void Raw(void* p, size_t n) {
        if (!ok || pos_ + n > in_.size()) {
            ok = false;
            return;
        }
        std::memcpy(p, in_.data() + pos_, n);
        pos_ += n;
    }
    uint32_t U32() {
        uint32_t v = 0;
        Raw(&v, 4);
        return v;
    }
    float F() {
        float v = 0;
        Raw(&v, 4);
        return v;
    }
    Vector2 V() {
        const float x = F();
        return {x, F()};
    }
    std::string S() {
        const uint32_t n = U32();
        // pos_ stays within the string, so the subtraction cannot wrap. Testing before the copy
        // keeps a damaged length from asking for a huge allocation.
        if (!ok || n > in_.size() - pos_) {
            ok = false;
            return {};
        }
        std::string s(in_.data() + pos_, n);
        pos_ += n;
        return s;
    }
    bool AtEnd() const { return pos_ == in_.size(); }

private:
    // A reference, not a copy: the string must outlive the Reader.
    const std::string& in_;
    size_t pos_ = 0;
};

fs::path FileFor(const std::string& folder, const AtlasCache::Key& key) {
    return fs::path(folder) / ("atlas-" + key.Hex() + ".bin");
}


// A cache file opened with its head checked against the key; reading goes on
// from the first page's size.
struct CacheFile {
    std::ifstream in;
    std::streamoff size = 0;
    uint32_t pageCount = 0;
    bool Get(void* p, size_t n) { return static_cast<bool>(in.read(static_cast<char*>(p), n)); }
    // The next page's size and byte count; false when it is bad or runs past the file.
    bool NextPage(uint32_t (&wh)[2], size_t& bytes) {
        if (!Get(wh, 8) || wh[0] == 0 || wh[1] == 0) return false;
        // Widened before multiplying, so the product is not formed in 32 bits. A 2048 by 96 page
        // takes 786432 bytes.
        bytes = static_cast<size_t>(wh[0]) * wh[1] * 4;
        // On success the stream stands at the page's first pixel byte. The caller must read or
        // skip exactly `bytes` before asking for the next page.
        return static_cast<std::streamoff>(bytes) <= size - in.tellg();
    }
};

std::optional<CacheFile> OpenCache(const std::string& folder, const AtlasCache::Key& key) {
    CacheFile f;
    // Opened at its end so that tellg gives the file's size, which NextPage needs for its bounds
    // check.
    f.in.open(FileFor(folder, key), std::ios::binary | std::ios::ate);
    if (!f.in) return std::nullopt;
    f.size = f.in.tellg();
    f.in.seekg(0);
    char magic[8] = {};
    uint64_t stored = 0;
    // The file name already carries the key; the stored copy also catches a file that was renamed
    // or holds something else.
    if (!f.Get(magic, 8) || !f.Get(&stored, 8) || std::memcmp(magic, kMagic, 8) != 0 || stored != key.value() ||
        !f.Get(&f.pageCount, 4))
        return std::nullopt;
    return f;
}
}  // namespace

// The length goes in before the bytes, so that "ab" then "c" and "a" then "bc" give different
// keys.
void AtlasCache::Key::Add(std::string_view bytes) {
    Add(static_cast<uint64_t>(bytes.size()));
    for (unsigned char c : bytes) {
        hash_ ^= c;
        hash_ *= 1099511628211ull;
    }
}

// Takes the low byte first by shifting, so the result does not depend on the machine's byte order.
void AtlasCache::Key::Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (value >> (i * 8)) & 0xffu;
        hash_ *= 1099511628211ull;
    }
}

std::string AtlasCache::Key::Hex() const {
    static const char* digits = "0123456789abcdef";
    std::string s(16, '0');
    // Fills from the right, lowest four bits last: a hash of 0x2f would give fourteen zeros and
    // then "2f".
    for (int i = 0; i < 16; ++i) s[15 - i] = digits[(hash_ >> (i * 4)) & 0xf];
    return s;
}

std::optional<AtlasCacheContents> AtlasCache::Read(const std::string& folder, const Key& key, bool pixels) {
    std::optional<CacheFile> file = OpenCache(folder, key);
    if (!file) return std::nullopt;
    AtlasCacheContents c;
    // Pages go straight from the file into their buffers: they are most of its bytes.
    for (uint32_t p = 0; p < file->pageCount; ++p) {
        uint32_t wh[2] = {};
        size_t bytes = 0;
        if (!file->NextPage(wh, bytes)) return std::nullopt;
        AtlasCachePage page;
        page.width = static_cast<int>(wh[0]);
        page.height = static_cast<int>(wh[1]);
        if (pixels) {
            page.rgba.resize(bytes);
            if (!file->Get(page.rgba.data(), bytes)) return std::nullopt;
        } else {
            // rgba stays empty, which SpriteAtlasLibrary::Apply takes as the sign to make a
            // texture of this size without pixels.
            file->in.seekg(static_cast<std::streamoff>(bytes), std::ios::cur);
        }
        c.pages.push_back(std::move(page));
    }
    // The stream now stands after the last page, so what is left is the frame table, small enough
    // to parse from memory.
    const std::streamoff rest = file->size - file->in.tellg();
    std::string tail(static_cast<size_t>(std::max<std::streamoff>(rest, 0)), '\0');
    if (!file->Get(tail.data(), tail.size())) return std::nullopt;
    Reader r(tail);
    const uint32_t frameCount = r.U32();
    // Testing ok on each turn ends the loop at the first short read, whatever count a damaged file
    // claims.
    for (uint32_t i = 0; i < frameCount && r.ok; ++i) {
        AtlasCacheFrame f;
        f.family = r.S();
        f.name = r.S();
        f.group = r.S();
        f.copy = r.U32() != 0;
        f.page = static_cast<int>(r.U32());
        f.uvMin = r.V();
        f.uvMax = r.V();
        f.size = r.V();
        f.border.left = r.F(), f.border.bottom = r.F(), f.border.right = r.F(), f.border.top = r.F();
        f.pivot = r.V();
        f.pixelWidth = static_cast<int>(r.U32());
        f.pixelHeight = static_cast<int>(r.U32());
        // Apply indexes its pages with this number unchecked, so a value out of range has to be
        // refused here.
        if (f.page < 0 || f.page >= static_cast<int>(c.pages.size())) return std::nullopt;
        c.frames.push_back(std::move(f));
    }
    // Bytes left over mean that the table was not what Write laid down, so the result is dropped
    // as for a short file.
    if (!r.ok || !r.AtEnd()) return std::nullopt;
    return c;
}

namespace {
// The file positioned at page `index`'s pixels, with that page's size.
std::optional<CacheFile> OpenAtPage(const std::string& folder, const AtlasCache::Key& key, int index,
                                    uint32_t (&wh)[2], size_t& bytes) {
    if (index < 0) return std::nullopt;
    std::optional<CacheFile> file = OpenCache(folder, key);
    if (!file || static_cast<uint32_t>(index) >= file->pageCount) return std::nullopt;
    // Earlier pages are skipped over, not read.
    for (int p = 0;; ++p) {
        if (!file->NextPage(wh, bytes)) return std::nullopt;
        // Returns with the stream at the first pixel byte, so the caller can read `bytes` at once.
        if (p == index) return file;
        file->in.seekg(static_cast<std::streamoff>(bytes), std::ios::cur);
    }
}
}  // namespace

std::optional<AtlasCachePage> AtlasCache::ReadPage(const std::string& folder, const Key& key, int index) {
    uint32_t wh[2] = {};
    size_t bytes = 0;
    std::optional<CacheFile> file = OpenAtPage(folder, key, index, wh, bytes);
    if (!file) return std::nullopt;
    AtlasCachePage page;
    page.width = static_cast<int>(wh[0]);
    page.height = static_cast<int>(wh[1]);
    page.rgba.resize(bytes);
    if (!file->Get(page.rgba.data(), bytes)) return std::nullopt;
    return page;
}

bool AtlasCache::ReadPageBands(const std::string& folder, const Key& key, int index, int bandRows,
                               const std::function<void(int firstRow, int rows, const uint8_t* data)>& put) {
    uint32_t wh[2] = {};
    size_t bytes = 0;
    std::optional<CacheFile> file = OpenAtPage(folder, key, index, wh, bytes);
    if (!file || bandRows <= 0) return false;
    const int height = static_cast<int>(wh[1]);
    const size_t rowBytes = static_cast<size_t>(wh[0]) * 4;
    // One buffer serves every band. With 96 rows and bandRows 40 the calls carry 40, 40 and 16
    // rows, starting at rows 0, 40 and 80.
    std::vector<uint8_t> band(rowBytes * static_cast<size_t>(std::min(bandRows, height)));
    for (int first = 0; first < height; first += bandRows) {
        const int rows = std::min(bandRows, height - first);
        if (!file->Get(band.data(), rowBytes * static_cast<size_t>(rows))) return false;
        // The next band overwrites this memory, so `put` must use or copy the rows before it
        // returns.
        put(first, rows, band.data());
    }
    return true;
}

bool AtlasCache::Write(const std::string& folder, const Key& key, const AtlasCacheContents& c,
                       std::string* error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The page pixels go to the file from where they are; only the small parts
    // around them are put together here.
    std::vector<Writer> pieces(c.pages.size() + 2);
    // The views in `parts` point into these strings, so `pieces` gets its full size up front and
    // must not grow.
    Writer& head = pieces.front();
    head.Raw(kMagic, 8);
    const uint64_t k = key.value();
    head.Raw(&k, 8);
    head.U32(static_cast<uint32_t>(c.pages.size()));
    std::vector<std::string_view> parts;
    parts.push_back({});  // the head, once its size is final
    for (size_t p = 0; p < c.pages.size(); ++p) {
        // Page 0's size joins the head, which is why the head's view is set only after this loop.
        // Two pages give the parts head, pixels 0, size 1, pixels 1, frames.
        Writer& sizes = p == 0 ? head : pieces[p];
        sizes.U32(static_cast<uint32_t>(c.pages[p].width));
        sizes.U32(static_cast<uint32_t>(c.pages[p].height));
        if (p > 0) parts.push_back(sizes.out);
        parts.push_back({reinterpret_cast<const char*>(c.pages[p].rgba.data()), c.pages[p].rgba.size()});
    }
    parts.front() = head.out;
    Writer& w = pieces.back();
    w.U32(static_cast<uint32_t>(c.frames.size()));
    for (const auto& f : c.frames) {
        w.S(f.family);
        w.S(f.name);
        w.S(f.group);
        w.U32(f.copy ? 1u : 0u);
        w.U32(static_cast<uint32_t>(f.page));
        w.V(f.uvMin), w.V(f.uvMax), w.V(f.size);
        w.F(f.border.left), w.F(f.border.bottom), w.F(f.border.right), w.F(f.border.top);
        w.V(f.pivot);
        w.U32(static_cast<uint32_t>(f.pixelWidth));
        w.U32(static_cast<uint32_t>(f.pixelHeight));
    }
    parts.push_back(w.out);
    const fs::path target = FileFor(folder, key);
    // Old files go only after this succeeds, so a failed write leaves the folder's earlier atlas
    // in place.
    if (!AtomicFile::Write(target.string(), std::span<const std::string_view>(parts), error)) return false;
    // One atlas per folder: the art or the scale changed, the old one is dead weight.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Both the prefix and the extension must match, so other files in the folder are left
        // alone.
        if (entry.path() != target && name.rfind("atlas-", 0) == 0 && entry.path().extension() == ".bin")
            fs::remove(entry.path(), ec);
    }
    return true;
}
