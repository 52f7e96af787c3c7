/*
 * Imitates the portal page by recording each script call, changing local state where needed, and
 * queuing answers instead of giving them inside Call. Answer registers a frame service while none
 * is registered, and DeliverAnswers passes the queued pairs to QorvaneWeb::OnPageMessage in order.
 * The service is dropped once a delivery leaves the queue empty. Answers queued while no engine is
 * current wait for a direct DeliverAnswers or for a later Answer that can register.
 */
#include "platform/LocalQorvanePage.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

LocalQorvanePage::LocalQorvanePage() = default;

LocalQorvanePage::~LocalQorvanePage() {
    // The registered callback holds this page's raw pointer, so it must be removed before the page
    // goes away.
    if (serviceToken_ && engine::Engine::HasCurrent()) engine::Engine::Current().RemoveFrameService(serviceId_);
}

void LocalQorvanePage::Call(const std::string& function, const std::vector<std::string>& args) {
    std::string line = function + "(";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i];
    calls_.push_back(line + ")");

    if (function == "initQorvaneAPI") {
        Answer(failInit_ ? "OnInitFailed" : "OnInitSucceeded", "");
        if (!failInit_ && !guest_) Answer("OnLogin", "");
    } else if (function == "requestItemList") {
        Answer("OnItemList", CatalogueJson());
    } else if (function == "requestUserItemList") {
        Answer("OnUserItems", OwnedJson());
    } else if (function == "purchaseItems") {
        const nlohmann::json codes = nlohmann::json::parse(args.empty() ? "" : args[0], nullptr, false);
        // Parsing without exceptions yields a discarded value for malformed text, so bad input is
        // logged and queues no answer.
        if (codes.is_discarded() || !codes.is_array()) {
            engine::Log::Error("LocalQorvanePage: purchaseItems needs a JSON array of codes");
            return;
        }
        // Tested after the parse, so a malformed call does not use up the scripted closing.
        if (closeNext_) {
            closeNext_ = false;
            Answer("OnPurchaseItemsFailed", codes.dump());
            return;
        }
        // A repeated code buys again: ["a","a"] on a new page adds items 1000 and 1001.
        for (const auto& code : codes)
            if (code.is_string()) owned_.push_back({nextItemId_++, code.get<std::string>(), "", 1});
        Answer("OnPurchaseItemsSucceeded", codes.dump());
    }
}

void LocalQorvanePage::Answer(std::string operation, std::string argument) {
    due_.emplace_back(std::move(operation), std::move(argument));
    // A set token means the callback is already registered; a second registration would overwrite
    // the id needed to remove the first.
    if (!engine::Engine::HasCurrent() || serviceToken_) return;
    serviceToken_ = std::make_shared<char>();
    serviceId_ = engine::Engine::Current().AddFrameService([this] { DeliverAnswers(); });
}

void LocalQorvanePage::DeliverAnswers() {
    std::deque<std::pair<std::string, std::string>> due;
    // Taking the queue first keeps the loop valid if a handler calls the page again; such answers
    // wait for the next delivery.
    due.swap(due_);
    for (const auto& [operation, argument] : due) QorvaneWeb::OnPageMessage(operation, argument);
    if (due_.empty() && serviceToken_ && engine::Engine::HasCurrent()) {
        engine::Engine::Current().RemoveFrameService(serviceId_);
        serviceToken_.reset();
    }
}

std::string LocalQorvanePage::CatalogueJson() const {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : catalogue_)
        items.push_back({{"id", item.Id},
                         {"identifier", item.Identifier},
                         {"name", item.Name},
                         {"description", item.Description},
                         {"price", item.Price},
                         {"tags", item.Tags},
                         {"image_url", item.ImageUrl}});
    return items.dump();
}

std::string LocalQorvanePage::OwnedJson() const {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : owned_)
        items.push_back(
            {{"id", item.Id}, {"identifier", item.Identifier}, {"data", item.Data}, {"remaining_uses", item.RemainingUses}});
    return items.dump();
}

}  // namespace platform
