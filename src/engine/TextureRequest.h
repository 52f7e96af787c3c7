#pragma once
// A picture fetched over HTTP as a texture, shaped like the engine's other requests: the owner
// sends it and polls isDone() once per frame. It fails on a network error, an HTTP error status,
// or bytes that are no picture (Texture.h); error() then says which.
#include <memory>
#include <string>

#include "engine/HttpRequest.h"
#include "engine/Texture.h"

namespace engine {

class TextureRequest {
  public:
    static std::unique_ptr<TextureRequest> Get(std::string url);

    void Send();
    const std::string& url() const { return request_->url(); }
    bool isDone() const { return request_->isDone(); }
    // Once done: whether no texture came.
    bool failed() const;
    // Once failed: the network's text, "HTTP <status>", or the decoder's reason.
    const std::string& error() const;
    long responseCode() const { return request_->responseCode(); }
    // Once done: the decoded picture, or null.
    TexturePtr texture() const;

  private:
    explicit TextureRequest(std::unique_ptr<HttpRequest> request) : request_(std::move(request)) {}
    void Resolve() const;

    std::unique_ptr<HttpRequest> request_;
    mutable bool resolved_ = false;
    mutable TexturePtr texture_;
    mutable std::string error_;
};

}  // namespace engine
