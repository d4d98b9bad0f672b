/*
 * Makes pictures from a PNG, of which only the first 24 bytes are read to learn its size, or from
 * pixels already in memory. Decode picks the source later: with a file path it reads the file anew
 * on each call, without one it returns a copy of the bitmap.
 */
#include "engine/widgets/Sprite.h"

#include "engine/backend/Sdl.h"

#include <array>
#include <fstream>

namespace engine {
namespace {

constexpr int LongestSide = 16384;

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

int BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(value);
}

} // namespace

Sprite::Sprite(std::string name, Vec2i size) : _name(std::move(name)), _size(size), _id(NextId()) {}

SpritePtr Sprite::FromFile(const std::filesystem::path& png) {
    // The signature and the start of the first chunk, which holds the width and the height.
    std::array<char, 24> bytes{};
    // A file that cannot be opened leaves the zeros in place, so both sides come out as 0 and the
    // check below refuses it.
    std::ifstream(png, std::ios::binary).read(bytes.data(), bytes.size());
    const std::string_view header(bytes.data(), bytes.size());
    const Vec2i size{BigEndian(header.substr(16, 4)), BigEndian(header.substr(20, 4))};
    // A side with its top bit set turns negative in BigEndian and fails the lower bound.
    if (!header.starts_with("\x89PNG") || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide)
        return nullptr;

    auto sprite = std::make_shared<Sprite>(png.stem().string(), size);
    sprite->_file = png;
    return sprite;
}

SpritePtr Sprite::FromPixels(std::string name, Bitmap bitmap) {
    auto sprite = std::make_shared<Sprite>(std::move(name), bitmap.size);
    sprite->_bitmap = std::move(bitmap);
    return sprite;
}

Bitmap Sprite::Decode() const {
    return _file.empty() ? _bitmap : sdl::ReadPng(_file);
}

} // namespace engine
