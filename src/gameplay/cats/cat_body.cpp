/*
 * Assembles cats out of nodes and components. Both a plain view and a gameplay cat get their
 * skeletons from AddAnimation, which takes rigs and animation names from CatLooks. A gameplay cat
 * adds the older face, the eating effects, the praise word and the puff under one body node.
 * Components take references to one another, so each part is built before the one that uses it.
 */
#include "gameplay/cats/cat_body.h"

#include "engine/particles/particles.h"
#include "gameplay/cats/cat_looks.h"
#include "gameplay/cats/character_special_actions.h"
#include "gameplay/cats/old_cat_face.h"

namespace purrlo::gameplay {
namespace {

constexpr const char* kStarEffect = "rewards/star";
constexpr const char* kSkinChangeEffect = "rewards/skin_change";
// The middle of a cat, where the puff of a change of skin starts: 180 design pixels up.
constexpr Vec2 kMiddleOfCat{0, 180 / kPixelsPerUnit};
// Where the praise word pops up: over the cat's head and basket, 400 design pixels up.
constexpr Vec2 kWordPlace{0, 400 / kPixelsPerUnit};

SkeletonComponent& AddSkeleton(Node& body, const char* name, const std::string& rig,
                               bool isInterface) {
  Node& node = body.AddChild(name);
  return node.Add<SkeletonComponent>(node.Add<Skeleton>(rig), isInterface);
}

CharacterAnimation& AddAnimation(Node& body, bool isInterface, bool naps,
                                 CharacterAnimation::Role role) {
  const CatLooks& looks = CatLooks::Packaged();
  // Both families' skeletons are built at once, as the character to wear comes later and may
  // belong to either.
  SkeletonComponent& character1 = AddSkeleton(body, "Character1", looks.group1Rig, isInterface);
  SkeletonComponent& character2 = AddSkeleton(body, "Character2", looks.group2Rig, isInterface);
  // Stays null for a cat that does not nap, and no relax rig is added for it.
  CharacterSpecialActions* specialActions = nullptr;
  if (naps) {
    Node& node = body.AddChild("SpecialActions");
    specialActions = &node.Add<CharacterSpecialActions>(node.Add<Skeleton>(looks.relaxRig),
                                                        looks.idleToRelax, looks.relax);
  }
  return body.Add<CharacterAnimation>(character1, character2, looks.animations, specialActions,
                                      role);
}

Node& AddSkinChangeEffect(Node& body) {
  Node& effect = body.AddChild("SkinChange");
  effect.SetPosition(kMiddleOfCat);
  effect.Add<Particles>(ParticleEffect::Load(kSkinChangeEffect));
  // It plays each time it is shown.
  effect.SetActive(false);
  return effect;
}

}  // namespace

CharacterAnimation& BuildCatView(Node& parent, const CatViewSetup& setup) {
  return AddAnimation(parent.AddChild("Cat"), setup.isInterface, setup.naps,
                      {.gameplay = false, .loading = setup.loading});
}

CatBody BuildGameplayCatBody(Node& cat, bool isLeft) {
  Node& body = cat.AddChild("Body");
  CharacterAnimation& animation = AddAnimation(body, false, true, {});
  CatFaceAnimation& oldFace = BuildOldCatFace(body);
  Node& effects = body.AddChild("EatVfx");
  // The word stands beside the eating effects, not below them, so a sweep of the particles under
  // EatVfx does not reach it.
  Node& wordPlace = body.AddChild("Word");
  wordPlace.SetPosition(kWordPlace);
  // No feet sprite: the rigs draw their own feet, which jump with the cat.
  auto& skin = body.Add<CatSkinSetup>(animation, AddSkinChangeEffect(body), nullptr, isLeft);
  auto& vfx = body.Add<CatVFX>(effects, &BuildRandomText(wordPlace), isLeft, kStarEffect);
  return {animation, skin, vfx, oldFace};
}

CatBody BuildGameplayCatBody(Node& cat, CatMovement& movement) {
  CatBody body = BuildGameplayCatBody(cat, movement.IsLeft());
  CharacterAnimation& animation = body.animation;
  // The lambda refers to the component itself, not to this function's local name, so it may run
  // after the return; listening by the animation's existence ties the two lifetimes together.
  movement.OnTurn.Listen(animation.Existence(),
                         [&animation](float scaleX) { animation.SetDirection(scaleX); });
  return body;
}

}  // namespace purrlo::gameplay
