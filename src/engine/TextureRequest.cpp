/*
 * Wraps an HTTP request and turns its answer into a texture or an error text. The result accessors
 * go through Resolve, which does nothing until the request is done and then fills texture_ or
 * error_ for good.
 */
#include "engine/TextureRequest.h"

namespace engine {

std::unique_ptr<TextureRequest> TextureRequest::Get(std::string url) {
    return std::unique_ptr<TextureRequest>(new TextureRequest(HttpRequest::Get(std::move(url))));
}

void TextureRequest::Send() {
    request_->Send();
}

bool TextureRequest::failed() const {
    Resolve();
    return isDone() && !texture_;
}

const std::string& TextureRequest::error() const {
    Resolve();
    return error_;
}

TexturePtr TextureRequest::texture() const {
    Resolve();
    return texture_;
}

// The picture is decoded once, when first asked for after the answer came.
void TextureRequest::Resolve() const {
    if (resolved_ || !request_->isDone()) return;
    // Set before the outcome is known, so a failed decode is not tried again.
    resolved_ = true;
    if (request_->isNetworkError()) {
        error_ = request_->error();
    } else if (request_->isHttpError()) {
        error_ = "HTTP " + std::to_string(request_->responseCode());
    } else {
        texture_ = Texture2D::Decode(request_->data(), &error_);
        // The texture is named after the address it came from.
        if (texture_) texture_->SetName(request_->url());
    }
}

}  // namespace engine
