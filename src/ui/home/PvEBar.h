#pragma once
// The energy bar of the HUD (PvEBar) and the stamina bar (PvPBar): the amount of the maximum, the
// countdown to the next point, and a tap that offers a refill while the resource is not full. The
// first refresh after the bar starts jumps to the amount; later ones animate.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiPressFeedback.h"
#include "ui/UIProgressBar.h"

class PvEBar : public UIProgressBar {
  public:
    engine::Handle<engine::Label> TimeText;
    engine::Handle<engine::GameObject> TimeFrame;

    int rechargeTime = -1;
    bool firstUpdate = true;
    bool isAnimating = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Sets the maximum and moves the value to the player's amount.
    void RefreshBar();
    virtual void OnTap();

  protected:
    virtual bool Stamina() const { return false; }

    int Amount() const;
    int Maximum() const;
    int RechargeTimeLeft() const;
    void OfferRecharge(const char* navigationElement);

  private:
    engine::Routine AnimateTo(float amount);

    engine::Handle<engine::PressFeedback> pressFeedback_;
};

class PvPBar : public PvEBar {
  public:
    // Runs instead of nothing when the stamina is full.
    void SetOnTap(std::function<void()> action) { _OnTap = std::move(action); }
    void OnTap() override;

  protected:
    bool Stamina() const override { return true; }

  private:
    std::function<void()> _OnTap;
};
