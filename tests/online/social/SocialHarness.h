#pragma once
// A fresh process for the social client's tests: the backend harness (headless engine, new game,
// empty data folder, loopback backend, the secrets scan at the end) with a loopback social graph,
// the social-network stand-in installed and pointed at it, the main registry's three social
// popup holders (each counting its shows), and a few social users:
//   "100" Ann (the player, token "tok-ann"), "201" Bo, "202" Cy, "203" Di.
// Every token a test names is a secret: no log line and no file may hold it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "online/social/FacebookAPIService.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/sdk/social/SocialNetwork.h"
#include "platform/sdk/social/SocialNetworkLocal.h"
#include "tests/online/backend/BackendHarness.h"
#include "tests/support/GraphServer.h"

namespace delve::testing {

// Counts the shows of the popup it sits on, and closes it on the next frame, as a player would,
// so that every show counts.
class ShowCounter : public engine::Behaviour {
public:
    int* shows = nullptr;
    void OnEnable() override {
        if (shows != nullptr) ++*shows;
    }
    void Update() override { gameObject().SetActive(false); }
};

class SocialHarness : public BackendHarness {
protected:
    static constexpr const char* kAnn = "100";
    static constexpr const char* kAnnToken = "tok-ann";
    using AccessToken = sdk::SocialNetwork::AccessToken;
    using Login = sdk::SocialNetworkLocal::LoginAnswer;
    using Dialog = sdk::SocialNetworkLocal::DialogAnswer;

    SocialHarness() {
        previousSdk = sdk::SocialNetwork::SetCurrent(&sdk);
        sdk.SetRequestTimeout(std::chrono::milliseconds(1500));
        graph.AddUser({kAnn, "Ann", true, true, std::nullopt, {}});
        graph.AddUser({"201", "Bo", true, true, std::nullopt, {}});
        graph.AddUser({"202", "Cy", true, true, std::nullopt, {}});
        graph.AddUser({"203", "Di", true, true, std::nullopt, {}});
        graph.AddToken(kAnnToken, kAnn);
        Secret(kAnnToken);
        graph.Start();
        Social().SetGraphRoot(graph.BaseUrl());
        Social().SetPictureTimeout(std::chrono::milliseconds(1500));
        BindingManager* registry = BindingManager::Instance();
        Holder(registry->GiftRewardParent, "GiftRewardParent", giftPopups);
        Holder(registry->FacebookConnectionSuccessParent, "FacebookConnectionSuccessParent",
               connectionPopups);
        Holder(registry->FacebookInviteSuccessParent, "FacebookInviteSuccessParent", invitePopups);
    }
    ~SocialHarness() override {
        engine.Scenes().DestroyAllObjects();
        ResetProcess();
        sdk::SocialNetwork::SetCurrent(previousSdk);
        // The clients let their connections go before the graph stops, which would otherwise
        // wait for them to time out.
        sdk.Reset();
    }

    static FacebookAPIService& Social() { return FacebookAPIService::Instance(); }

    // The records' ids in their order.
    static std::vector<std::string> FriendIds() {
        std::vector<std::string> ids;
        for (const auto& [id, player] : Social().FBPlayers) ids.push_back(id);
        return ids;
    }
    // A picture file of the data folder.
    bool PictureExists(const std::string& id) const {
        return std::filesystem::exists(m_data.Path() / (id + ".png"));
    }
    // Every file of the data folder, by name.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_data.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    sdk::SocialNetworkLocal sdk;
    GraphServer graph;
    int giftPopups = 0;
    int connectionPopups = 0;
    int invitePopups = 0;

private:
    // A holder whose popup counts its shows.
    void Holder(engine::Ref<UIPopupManager>& anchor, const char* name, int& shows) {
        UIPopupManager& holder = engine::GameObject::Create(name).AddComponent<UIPopupManager>();
        int* counter = &shows;
        holder.m_popupTemplate =
            engine::Prefab(std::string(name) + "Popup", [counter](engine::GameObject& root) {
                root.AddComponent<ShowCounter>().shows = counter;
            });
        anchor = &holder;
    }

    sdk::SocialNetwork* previousSdk = nullptr;
};

}  // namespace delve::testing
