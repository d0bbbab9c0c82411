/*
 * Runs the dialog that sells a character the player does not own yet. InitData stores the id,
 * currency and price, and Summon later charges exactly those stored values, so InitData has to
 * come before a purchase. A click goes through SummonOnClick to Summon, which either takes the
 * payment and closes the dialog or, when the balance is short, leads to a gift offer or a message.
 */
#include "screens/character/ZorvanZhaohuanControllor.h"

#include "audio/AudioManger.h"
#include "data/ModelData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "profile/PlayerData.h"
#include "race/scenes/RaceHooks.h"
#include "ui/modules/DialogBox.h"
#include "ui/modules/ModuleManager.h"

namespace {
// Gives null after a warning when the child is absent, which is why the callers test each part
// before using it: an incomplete prefab loses that piece, not the whole dialog.
template <class T>
T* Part(Transform* root, const std::string& path) {
    Transform* t = root->Find(path);
    if (!t) {
        Log::Warning("UI", "ZorvanZhaohuan: no child '" + path + "'");
        return nullptr;
    }
    return t->gameObject()->GetComponent<T>();
}

void Play(SoundName sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}

// The table's text marks line breaks with a bar, so "Fast|Strong" is shown on two lines.
std::string Lines(const std::string& desc) {
    std::string out = desc;
    for (char& c : out)
        if (c == '|') c = '\n';
    return out;
}
}  // namespace

void ZorvanZhaohuanControllor::Init() {
    Instance = this;
    Transform* p = transform()->Find("Panel");
    // Without a "Panel" child the paths below are looked up from the module's own root.
    if (!p) p = transform();
    textTitle = Part<UILabel>(p, "Ribbon/Text");
    textDesc = Part<UILabel>(p, "Desc");
    textPrice = Part<UILabel>(p, "SummonButton/Price");
    imageRole = Part<UISprite>(p, "Role");
    imageHead = Part<UISprite>(p, "SummonButton/Head");
    imageCostType = Part<UISprite>(p, "SummonButton/CostType");
    goSummonButton = Part<UIButton>(p, "SummonButton");
    goCloseButton = Part<UIButton>(p, "CloseButton");
    if (goSummonButton) goSummonButton->AddEventListener([this] { SummonOnClick(); });
    if (goCloseButton) goCloseButton->AddEventListener([this] { CloseOnClick(); });
    UIBoxBase::Init();
}

void ZorvanZhaohuanControllor::OnDestroy() {
    // Clears the pointer only if it still refers to this object, since another controller's Init
    // may have replaced it.
    if (Instance == this) Instance = nullptr;
}

void ZorvanZhaohuanControllor::InitData(int id) {
    const ModelData& models = ModelData::Instance();
    // Drops the level, so 203 becomes 200; name, price and icons are all read for that level-0 id.
    modelId = id - id % 100;
    const std::string& name = models.GetName(modelId);
    costType = models.GetZhaohuanCostType(modelId);
    costCount = models.GetZhaohuanCost(modelId);
    if (textTitle) textTitle->SetText("Call " + name);
    if (textDesc) textDesc->SetText(Lines(models.GetDesc(modelId)));
    if (imageRole) imageRole->SetSpriteName(models.GetRoleIcon(modelId));
    if (imageHead) imageHead->SetSpriteName(models.GetPlayerIcon(modelId));
    if (imageCostType) imageCostType->SetSpriteName(costType == "Coin" ? "coin_icon" : "jewel_icon");
    if (textPrice) textPrice->SetText(std::to_string(costCount));
}

void ZorvanZhaohuanControllor::Show() {
    transform()->SetLocalPosition(GlobalConst::ShowPos);
    UIBoxBase::Show();
}

void ZorvanZhaohuanControllor::Hide() { HideAndPop(); }

void ZorvanZhaohuanControllor::CloseOnClick() {
    Play(SoundName::CloseBtClick);
    Hide();
}

// The click sound stays out of Summon, so the repeat after a gift purchase does not play it again.
void ZorvanZhaohuanControllor::SummonOnClick() {
    Play(SoundName::ButtonClick);
    Summon();
}

void ZorvanZhaohuanControllor::Summon() {
    const ModelData& models = ModelData::Instance();
    Log::Info("UI", "################### summon " + std::to_string(modelId) + " for " + std::to_string(costCount) +
                        " " + costType);
    PlayerData& profile = PlayerData::Instance();
    const ItemType item = costType == "Coin" ? ItemType::Coin : ItemType::Jewel;
    // The balance is read afresh on each call. With a price of 500 and 300 held, the offer opens;
    // after a "Success" the repeat checks again and opens it once more if the player is still
    // short.
    if (profile.GetItemNum(item) < costCount) {
        // The same offer numbers as kNoCoinGift and kNoJewelGift in CharacterDetailControllor.
        const int offer = item == ItemType::Coin ? 6 : 8;
        RaceHooks::Analytics(item == ItemType::Coin ? "Gift_Coin" : "Gift_Jewel",
                             {"State", "自动弹出", "Level", std::to_string(profile.GetSelectedLevel())});
        if (showGiftPackage) {
            showGiftPackage(offer, [this](const std::string& result) {
                if (result == "Success") Summon();
            });
        } else if (DialogBox* box = DialogBox::Instance) {
            // Until the gift packs exist the message box says what is missing.
            box->ShowDialog("Not enough " + std::string(item == ItemType::Coin ? "coins" : "jewels") +
                                ": calling " + models.GetName(modelId) + " takes " + std::to_string(costCount) + ".",
                            2);
        }
        // Nothing has been charged at this point, and the dialog stays open for another try.
        return;
    }
    profile.ReduceItemNum(item, costCount);
    // Adding 1 to the level-0 id gives the level-1 id, so buying 200 records 201.
    profile.UpdateModelState(modelId + 1);
    RaceHooks::Analytics("Player_WakeUp", {"Role call", models.GetName(modelId)});
    Hide();
}
