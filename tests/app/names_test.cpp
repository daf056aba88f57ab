// Sounds, effects, popups, texts and animations are asked for by name, and a wrong name shows only
// when its moment comes. These tests gather the names from the source and the content instead.

#include <set>

#include "abilities/active/active_ability.h"
#include "abilities/fx/fx_manager.h"
#include "app/source_names.h"
#include "battle/towers/tower.h"
#include "campaign/model/opponent_boss.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "collection/units_inventory.h"
#include "core/sound/sound_database.h"
#include "core/ui/popup_system.h"
#include "engine/assets/blueprint.h"
#include "engine/assets/builder.h"
#include "engine/scene/world.h"
#include "support/testing.h"

namespace {
// A field of some authored component or asset, or of a record inside one.
struct AuthoredField {
  std::string place;
  const TypeInfo* owner;
  TypeInfo::BoundField field;

  std::string_view Name() const { return field.info->name; }
  template <class T>
  const T* As() const {
    return *field.info->type == typeid(T) ? static_cast<const T*>(field.address) : nullptr;
  }
  bool BelongsTo(std::string_view className) const {
    const TypeInfo* type = owner;
    while (type && type->name != className) type = type->Base();
    return type != nullptr;
  }
};

// Loads every asset and builds every scene and template, without running any.
class Names : public testing::Test {
 protected:
  Names() {
    for (Asset* asset : Assets::Everything()) Gather(asset->assetPath, typeid(*asset), dynamic_cast<void*>(asset));
    for (const std::string& name : Content::SceneNames()) {
      Gather(name, *scenes.emplace_back(&detail::Build(Content::SceneBlueprint(name))));
    }
    // This builds a model of each template that can stand alone.
    Content::Validate();
    for (const std::string& name : Content::List("templates", ".yaml")) {
      const Ref<SceneObject>& model = detail::GetTemplate(name).model;
      if (model.IsReadable()) Gather(name, *model);
    }
  }
  ~Names() override { World::Get().DestroyTrees(scenes); }

  // The texts of the fields that `wanted` picks, where they are not empty.
  std::vector<NameUse> InContent(const std::function<bool(const AuthoredField&)>& wanted) const {
    std::vector<NameUse> uses;
    for (const AuthoredField& field : fields) {
      const std::string* text = field.As<std::string>();
      if (text && !text->empty() && wanted(field)) uses.push_back({.name = *text, .place = field.place});
    }
    return uses;
  }

  TestGame game;
  std::vector<AuthoredField> fields;
  std::vector<const Animator*> animators;

 private:
  void Gather(const std::string& place, SceneObject& root) {
    for (const Ref<Component>& found : root.GetComponentsInChildren<Component>(true)) {
      Component& component = *found;
      if (const auto* animator = dynamic_cast<Animator*>(&component)) animators.push_back(animator);
      Gather(place + ", " + component.object->name, typeid(component), dynamic_cast<void*>(&component));
    }
  }
  void Gather(const std::string& place, const std::type_info& type, void* instance) {
    const TypeInfo* info = TypeInfo::Find(type);
    if (!info) return;
    for (const TypeInfo::BoundField& field : info->Fields(instance)) {
      fields.push_back({place, info, field});
      Gather(place, *field.info->type, field.address);
    }
  }

  std::vector<SceneObject*> scenes;
};

// No uses at all would mean that the search has stopped finding them.
void ExpectAllKnown(const std::vector<NameUse>& uses, const std::set<std::string>& known) {
  EXPECT_FALSE(uses.empty());
  for (const NameUse& use : uses) EXPECT_TRUE(known.contains(use.name)) << '"' << use.name << "\" in " << use.place;
}

bool Mentions(const AuthoredField& field, std::string_view word) {
  return Text::Contains(Text::Upper(std::string(field.Name())), word);
}

bool Knows(const Animator& animator, const std::string& name) {
  return animator.states.contains(name) ||
         std::ranges::any_of(animator.transitions, [&](const Animator::Transition& transition) {
           return transition.trigger == name || transition.flag == name;
         });
}

TEST_F(Names, EverySoundIdHasAClip) {
  std::set<std::string> known;
  for (const Sound& sound : Assets::Get<SoundDatabase>("sounds").sounds) {
    if (sound.GetClip()) known.insert(sound.eventId);
  }
  ExpectAllKnown(NamesInSource({{"Sounds::Play("},
                                {"Sounds::PlayCached("},
                                {"Sounds::Stop("},
                                {"Sounds::PlayMusic("},
                                {"Sounds::StopMusic("},
                                {"PlaySoundEvent("},
                                {"StopSoundEvent("}}),
                 known);
  ExpectAllKnown(InContent([](const auto& field) { return Mentions(field, "SFX") || field.BelongsTo("SoundCue"); }),
                 known);
}

TEST_F(Names, EveryEffectHasATemplate) {
  std::set<std::string> known;
  for (const Template<VFX>& effect : Assets::All<VFXContainer>().at(0)->vfxItemList) known.insert(effect->nameOfVFX);
  ExpectAllKnown(NamesInSource({{"FxManager::Show("},
                                {"FxManager::ShowHeld("},
                                {"PlayVFX("},
                                {"Wear("},
                                {"BeginCast(", 1},
                                {" Mark(", 1},
                                {"AddStatusEffect(", 3}}),
                 known);
  // A character's own looks have names too, but nothing asks for them by it.
  ExpectAllKnown(InContent([](const auto& field) { return Mentions(field, "VFX") && !field.BelongsTo("VFX"); }), known);
}

TEST_F(Names, EveryPopupIsListed) {
  std::set<std::string> known;
  for (const auto& popup : Assets::Get<PopupSystem>("popups").gamePopups) known.insert(popup.name);
  ExpectAllKnown(NamesInSource({{"Popups::Show("}, {"DisplayPopupEvent("}}), known);
  ExpectAllKnown(NamesInBindings(":Open("), known);
}

// The names of dragons and rewards are looked up too, but stand for themselves in English.
TEST_F(Names, EveryTextKeyHasAnEnglishText) {
  std::set<std::string> known;
  for (const std::string& line : Text::Split(Content::ReadText("Localisation/English").value(), '\n')) {
    known.insert(line.substr(0, line.find(',')));
  }
  ExpectAllKnown(NamesInSource({{"Localisation::T("}, {"SetLocalisedText("}}), known);

  std::vector<NameUse> uses = InContent([](const auto& field) { return field.BelongsTo("LocalisedTextBase"); });
  for (const UnitItemData* dragon : Assets::Get<UnitsInventory>("units_inventory").items) {
    const Unit& unit = *dragon->unitData;
    uses.push_back({.name = unit.unitName + "_Description", .place = dragon->assetPath});
    uses.push_back({.name = EnumName(dragon->category) + "_Card", .place = dragon->assetPath});
    // One word can stand for itself.
    const std::string targeting = EnumName(unit.targeting.targetingType);
    if (std::ranges::count_if(targeting, ::isupper) > 1)
      uses.push_back({.name = targeting, .place = dragon->assetPath});
    if (unit.activeAbility) uses.push_back({.name = unit.activeAbility->abilityName, .place = dragon->assetPath});
  }
  ExpectAllKnown(uses, known);
}

// A call on a field is checked against every animator that content puts in that field. For a call on
// anything else, some animator must know the name.
TEST_F(Names, EveryAnimatorKnowsWhatCodeAsksOfIt) {
  std::vector<NameUse> uses = NamesInSource({{"->Play("}, {"->SetTrigger("}, {"->SetBool("}});
  for (NameUse& use : NamesInSource({{" PlayAnimation("}})) {
    use.receiver = "attackAnim";
    uses.push_back(use);
  }
  for (const char* binding : {":PlayState(", ":Trigger("}) {
    for (const NameUse& use : NamesInBindings(binding)) uses.push_back(use);
  }

  int checkedInFields = 0;
  for (const NameUse& use : uses) {
    SCOPED_TRACE('"' + use.name + "\" in " + use.place);
    EXPECT_TRUE(std::ranges::any_of(animators, [&](const Animator* animator) { return Knows(*animator, use.name); }));
    for (const AuthoredField& field : fields) {
      if (field.Name() != use.receiver || (!use.className.empty() && !field.BelongsTo(use.className))) continue;
      const Ref<Animator>* animator = field.As<Ref<Animator>>();
      if (!animator || !animator->IsReadable()) continue;
      EXPECT_TRUE(Knows(**animator, use.name)) << field.place;
      ++checkedInFields;
    }
  }
  EXPECT_GT(checkedInFields, 0);
}

TEST_F(Names, EveryCasterHasItsCastAnimation) {
  for (const OpponentBoss* boss : Assets::All<OpponentBoss>()) {
    if (!boss->bossGraphicsPrefab) continue;
    EXPECT_TRUE(Knows(*boss->bossGraphicsPrefab->Child(0)->GetComponent<Animator>(), "AbilityCast")) << boss->assetPath;
  }
  for (const UnitItemData* dragon : Assets::Get<UnitsInventory>("units_inventory").items) {
    const ActiveAbility* ability = dragon->unitData->activeAbility;
    if (!ability || !ability->playAnimation) continue;
    EXPECT_TRUE(Knows(*dragon->unitData->towerTemplate->attackAnim, ability->triggerName)) << dragon->assetPath;
  }
}
}  // namespace
