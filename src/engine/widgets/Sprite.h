#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// Pixels as 0xAARRGGBB, not premultiplied, top row first.
struct Bitmap {
    Vec2i size;
    std::vector<std::uint32_t> pixels;

    static Bitmap Blank(Vec2i size) {
        return {size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y))};
    }
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.x; }
};

// A picture. One from a file is decoded when it is drawn, so a run without a window never pays for it.
class Sprite {
public:
    // None when the file is not a PNG.
    static SpritePtr FromFile(const std::filesystem::path& png);
    static SpritePtr FromPixels(std::string name, Bitmap bitmap);

    // The file's name without folder and extension.
    const std::string& Name() const { return _name; }
    Vec2 Size() const { return _size.ToVec2(); }
    // Different for every sprite of the process.
    std::uint64_t Id() const { return _id; }
    Bitmap Decode() const;

    Sprite(std::string name, Vec2i size);

private:
    std::string _name;
    Vec2i _size;
    std::uint64_t _id;
    std::filesystem::path _file;
    Bitmap _bitmap;
};

} // namespace engine
