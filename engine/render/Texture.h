#pragma once
// Textures a material can sample: pictures from the CPU (2D and cube maps) and render textures a
// camera draws into. Colour pictures are sRGB and are sampled as linear light; a Linear texture is
// taken as it is (masks, the UI's own pictures, which are drawn in display space).
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/GpuResource.h"
#include "engine/render/ImageData.h"

namespace engine {

enum class TextureKind { Image2D, Alpha2D, Cube, Render };
enum class TextureWrap { Repeat, Clamp };
// Pictures get mipmaps unless Point; Bilinear takes the nearest mipmap, Trilinear blends two.
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class ColourSpace { Srgb, Linear };

class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    virtual TextureKind kind() const = 0;
    int width() const { return width_; }
    int height() const { return height_; }

    std::string name;
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Trilinear;
    // Anisotropic filtering up to this level where the GPU has it (the cloth seen at a low angle
    // stays crisp); 1 is none. Software GL pays dearly for it, so it is asked for, not assumed.
    int anisoLevel = 1;
    ColourSpace colourSpace = ColourSpace::Srgb;
    // False for a picture only ever drawn at its own size (the UI's atlases): its mipmaps would cost
    // their making at start-up and a third more memory, and never be sampled.
    bool mipmaps = true;
    // True for a picture that is only ever drawn: once a device has it, the CPU copy is freed and
    // only the size stays. Left false for one edited in place, read back, or shared by devices that
    // come and go (each would need the pixels again).
    bool freeAfterUpload = false;

    mutable GpuSlot gpu;

    // Drops the CPU copy of the pixels; a device calls it after uploading a freeAfterUpload picture.
    virtual void FreePixels() const {}

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_;
    int height_;
};

// A picture made on the CPU, of one kind of pixel.
template <typename Image, TextureKind Kind>
class PictureTexture : public Texture {
public:
    explicit PictureTexture(Image image) : Texture(image.width, image.height), image_(std::move(image)) {}
    // A picture of `width` × `height` that `paint` makes when it is first asked for.
    PictureTexture(int width, int height, std::function<Image()> paint)
        : Texture(width, height), paint_(std::move(paint)) {}

    TextureKind kind() const override { return Kind; }
    // Painted first where it is still to paint.
    const Image& image() const {
        if (paint_) image_ = std::exchange(paint_, nullptr)();
        return image_;
    }
    // Replaces the picture; uploaded again before the next draw.
    void SetImage(Image image) {
        paint_ = nullptr;
        EditImage([&image](Image& current) { current = std::move(image); });
    }
    // Changes the picture in place, for one that is filled piece by piece (a glyph atlas), so that
    // no second copy of it is kept; uploaded again before the next draw.
    template <typename Change>
    void EditImage(Change&& change) {
        image();
        repaint_ = nullptr;
        change(image_);
        Resize(image_.width, image_.height);
        ++gpu.version;
    }

    // Once its pixels are freed, the picture is painted again by `paint` when next asked for (by a
    // device that comes later, or a reader) rather than found empty. Until the picture is changed.
    void KeepPainter(std::function<Image()> paint) { repaint_ = std::move(paint); }

    // The kept painter, if any, paints the picture again when it is next asked for.
    void FreePixels() const override {
        image_.FreePixels();
        if (repaint_) paint_ = repaint_;
    }

private:
    // Mutable for FreePixels and for painting when first asked for: either way it is the same picture.
    mutable Image image_;
    mutable std::function<Image()> paint_;
    std::function<Image()> repaint_;
};

class Texture2D final : public PictureTexture<ImageData, TextureKind::Image2D> {
public:
    using PictureTexture::PictureTexture;
};

// A white picture whose alpha is all it says (a glyph atlas, the UI's sprites): a quarter of a colour
// picture's memory on the CPU and on the GPU, sampled as white with that alpha.
class AlphaTexture final : public PictureTexture<AlphaImage, TextureKind::Alpha2D> {
public:
    using PictureTexture::PictureTexture;
};

class Cubemap final : public Texture {
public:
    // Every face must be square and of the same size.
    explicit Cubemap(CubeImage faces);

    TextureKind kind() const override { return TextureKind::Cube; }
    const CubeImage& faces() const { return faces_; }
    void FreePixels() const override;

private:
    mutable CubeImage faces_;
};

// A colour image with an optional depth buffer (0, 16 or 24 bits) that a camera renders into and a
// material then samples.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits);

    TextureKind kind() const override { return TextureKind::Render; }
    int depth() const { return depthBits_; }
    // Gives the GPU's storage back while nothing draws into or shows the picture; the next draw
    // makes it again, blank until a camera draws into it.
    void Release() const { gpu.resource.reset(); }

private:
    int depthBits_;
};

// Pictures made to be drawn and never read back, freed from the CPU once uploaded.
std::shared_ptr<Texture2D> MakeDrawnTexture(ImageData image);
std::shared_ptr<Cubemap> MakeDrawnCubemap(CubeImage faces);

}  // namespace engine
