/*
 * Holds an image's path and size; a size given by the caller is kept, otherwise it is looked up
 * when the image joins a tree.
 */
#include "engine/display/image.h"

#include "engine/display/display_context.h"

namespace engine {

Image::Image(std::string path) : DisplayObject(NodeType::image), path_(std::move(path)) {}

Image::Image(std::string path, float width, float height)
    : DisplayObject(NodeType::image), path_(std::move(path)), size_(Size{width, height}) {}

// 0 until the size is known.
float Image::width() const { return size_ ? size_->width : 0; }

float Image::height() const { return size_ ? size_->height : 0; }

void Image::setSize(float width, float height) { size_ = Size{width, height}; }

void Image::attached() {
    if (!size_ && context()) size_ = context()->imageSize(path_);
}

}  // namespace engine
