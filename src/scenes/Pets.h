#pragma once

#include <vector>

class CageModel;
class Data;
class InstanceCollection;
class PetViewShop;
class SceneObject;
struct Footprints;
struct Hud;
struct ShopWindow;

/// Keeps the scattered scenery off the cages and the pets' way points. `pets` is the map's "pets" section; before the
/// scenery is strewn.
void KeepCagesClear(const Data& pets, Footprints& footprints);

/// The pets of a map, from its "pets" section and content/events/pets.yaml: each pet's cage with its count of watched
/// ads, its door, fireworks and cloud; the pet itself
/// ("world/pet_<id>"), hidden until its cage opens, with its level table, gem offer, walk, clips and tooltip; its way
/// points; the pet offer pop-up "pet_offer"; and on the shop's pets tab the reward button "shop/pet_ads", whose uses
/// count towards the cages up to a daily limit, over the pets' cards. Put it after the frame, the
/// advice pop-up, whose list must hold every pet's advice, and the shop.
void PutPets(SceneObject& root, const Data& pets, const Hud& hud, const ShopWindow& shop, InstanceCollection& registry);

/// Fills `tab` with one shop card for the pet of each cage, in a column from the top: the count of watched ads up to
/// the cage's threshold, the take button "shop/pet_<id>" and, once the pet is out, its feeding area with the feed
/// button "shop/feed_<id>".
std::vector<PetViewShop*> PutPetCards(SceneObject& tab, const std::vector<CageModel*>& cages);
