// Moving objects and hazards: boulders and police cars that chase the rider along the ground, saw
// blades and whale jumps that crash it, cliff hangers that fall and score when touched, whale
// spouts that play once the rider has passed, and the reset after a crash.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/query/Collider.h"
#include "game/level/LevelSetup.h"
#include "game/level/MovingObjects.h"
#include "game/level/Tile.h"
#include "game/persistence/GlobalSettings.h"
#include "game/play/SkaterControl.h"

namespace {

// How far below a boulder's centre its ground probe sits, and where a car probes the road: ahead
// of its front and below its middle.
constexpr double kBoulderBaseDepth = 2.75;
constexpr double kCarProbeAhead = 10, kCarProbeDepth = 3.2;
// A boulder wakes once the rider is this far beyond it, a car once the rider is this far beyond.
constexpr double kBoulderWakeLead = 10, kCarWakeLead = 19;
// The rider touches a boulder when its board comes this close (from ahead of the boulder, or from
// behind or above it), or its origin or head this close.
constexpr double kBoulderReachAhead = 4, kBoulderReachBehind = 3, kBoulderReachBody = 2;
constexpr float kCarWheelSpin = -650;  // degrees per second, clockwise: driving right
// Another car closer than this, behind a car, stops it.
constexpr double kCarQueueDistance = 18;
// The moving objects' loops fade out over this distance; the boulder's and the engine's start at
// the volume they last had and are never given a distance.
constexpr float kSoundRange = 130;
constexpr float kNoDistance = 9999999;
// Where a broken boulder goes until the next reset.
const engine::Vector3 kBrokenBoulderPlace{-99999, -99999, -9999};
// The ray from the rider's board into the scene that finds a touched object.
constexpr double kTouchRayLength = 100;
const engine::Vector3 kIntoTheScene{0, 0, 1};

bool Touches(const engine::SceneObject& object, const engine::Vector3& from) {
    engine::RaycastHit hit;
    return engine::RaycastCollider(object, engine::Ray{from, kIntoTheScene}, kTouchRayLength, hit);
}

// Gives every moving-object component of the object the controller's clock.
void ShareClock(engine::SceneObject* object, const MovingObjectClock* clock) {
    if (!object) return;
    for (const auto& component : object->components())
        if (auto* moving = dynamic_cast<MovingObject*>(component.get())) moving->clock = clock;
}

template <class Script>
void FindScripts(const std::vector<engine::SceneObject*>& objects, std::vector<Script*>& scripts,
                 const MovingObjectClock* clock) {
    scripts.clear();
    for (engine::SceneObject* o : objects) {
        ShareClock(o, clock);
        scripts.push_back(o ? o->GetComponent<Script>() : nullptr);
    }
}

// Visits each object of a list with its script (found once, in the same order), skipping an entry
// without one, until `visit` returns true (the rider was hit); returns whether it did.
template <class Script, class Visit>
bool ForEachScript(const std::vector<engine::SceneObject*>& objects, const std::vector<Script*>& scripts,
                   Visit visit) {
    for (std::size_t i = 0; i < objects.size() && i < scripts.size(); ++i)
        if (objects[i] && scripts[i] && visit(*objects[i], *scripts[i])) return true;
    return false;
}

// Back where the level started it, and still.
template <class Script>
void ResetEach(const std::vector<Script*>& scripts) {
    for (Script* script : scripts) {
        if (!script) continue;
        script->ResetPosition();
        script->SetMoving(false);
    }
}

}  // namespace

int HazardState::RollingStrips::StripAt(double x) const {
    if (strips.empty()) return -1;
    if (std::isnan(x)) return 0;
    // Objects beyond either end of the level (a broken boulder's parking place) share the end strips.
    const double strip = std::floor(x / kStripWidth);
    return static_cast<int>(std::clamp(strip, 0.0, static_cast<double>(strips.size() - 1)));
}

void HazardState::RollingStrips::Build(const std::vector<engine::SceneObject*>& objects) {
    double farthest = 0;
    for (const engine::SceneObject* o : objects)
        if (o) farthest = std::max(farthest, o->position().x);
    strips.assign(static_cast<std::size_t>(farthest / kStripWidth) + 2, {});
    stripOf.assign(objects.size(), -1);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!objects[i]) continue;
        stripOf[i] = StripAt(objects[i]->position().x);
        strips[static_cast<std::size_t>(stripOf[i])].push_back(static_cast<std::uint32_t>(i));
    }
}

void HazardState::RollingStrips::Refile(std::uint32_t entry, const engine::SceneObject& object) {
    if (entry >= stripOf.size() || stripOf[entry] < 0) return;
    const int to = StripAt(object.position().x);
    if (to == stripOf[entry]) return;
    auto& from = strips[static_cast<std::size_t>(stripOf[entry])];
    from.erase(std::find(from.begin(), from.end(), entry));
    strips[static_cast<std::size_t>(to)].push_back(entry);
    stripOf[entry] = to;
}

void HazardState::RollingStrips::Gather(double fromX, double toX) {
    near.clear();
    if (strips.empty()) return;
    // A rider at no number is tested against every object, as it always was.
    const bool everywhere = std::isnan(fromX) || std::isnan(toX);
    for (int s = everywhere ? 0 : StripAt(fromX), last = everywhere ? int(strips.size()) - 1 : StripAt(toX);
         s <= last; ++s)
        near.insert(near.end(), strips[static_cast<std::size_t>(s)].begin(),
                    strips[static_cast<std::size_t>(s)].end());
    std::sort(near.begin(), near.end());
}

void SkaterControl::FindMovingObjects() {
    const MovingObjectClock* clock = &hazards.clock;
    hazards.rolling.clear();
    for (engine::SceneObject* o : GlobalSettings::boulderList) {
        ShareClock(o, clock);
        hazards.rolling.push_back(
            {o ? o->GetComponent<Boulder>() : nullptr, o ? o->GetComponent<Car>() : nullptr});
    }
    FindScripts(GlobalSettings::sawList, hazards.saws, clock);
    FindScripts(GlobalSettings::cliffHangerList, hazards.cliffHangers, clock);
    FindScripts(GlobalSettings::whaleSpoutList, hazards.whaleSpouts, clock);
    FindScripts(GlobalSettings::whaleJumpList, hazards.whaleJumps, clock);
    for (engine::SceneObject* barrel : GlobalSettings::flamingBarrelList)
        ShareClock(barrel, clock);
    // The templates too: the barrels' flames are drawn on their template's material.
    if (const LevelSetup* level = levelSetupScript)
        for (engine::SceneObject* master :
             {level->boulderMaster, level->carMaster, level->sawBladeMaster, level->flamingBarrelMaster,
              level->cliffHangerMaster, level->whaleSpoutMaster, level->whaleJumpMaster})
            ShareClock(master, clock);
    hazards.rollingStrips.Build(GlobalSettings::boulderList);
}

void SkaterControl::UpdateMovingObjects() {
    if (currentMoveType == MOVE_SLAMMING || !theSkater || !motion.collisionPoint ||
        !motion.headCollisionPoint)
        return;
    const RiderPoints rider{theSkater->position(), motion.collisionPoint->position(),
                            motion.headCollisionPoint->position()};
    bool boulderMoved = false, carMoved = false;
    float nearestSaw = kNoDistance;
    if (UpdateBouldersAndCars(rider, boulderMoved, carMoved)) return;
    TestCliffHangers(rider);
    WakeWhaleSpouts(rider);
    if (UpdateWhaleJumps(rider)) return;
    if (UpdateSaws(rider, nearestSaw)) return;
    UpdateMovingObjectSounds(boulderMoved, carMoved, nearestSaw);
}

void SkaterControl::OnHazardHit() {
    if (currentMoveType != MOVE_SLAMMING) OnSlamStart();
}

bool SkaterControl::UpdateBouldersAndCars(const RiderPoints& rider, bool& boulderMoved, bool& carMoved) {
    const std::vector<engine::SceneObject*>& list = GlobalSettings::boulderList;
    // A boulder or car farther along the level than its wake distance from all of the rider's
    // points neither moves nor touches the rider (its wheels already stand where it does), so only
    // the nearer ones are visited, in their list's order.
    const double reach = std::max<double>(
        {hazards.boulderTriggerDistance, kBoulderReachAhead, kBoulderReachBehind, kBoulderReachBody});
    HazardState::RollingStrips& strips = hazards.rollingStrips;
    if (strips.stripOf.size() != list.size()) strips.Build(list);
    strips.Gather(std::min({rider.origin.x, rider.board.x, rider.head.x}) - reach,
                  std::max({rider.origin.x, rider.board.x, rider.head.x}) + reach);
    for (const std::uint32_t i : strips.near) {
        if (i >= list.size() || i >= hazards.rolling.size()) continue;
        engine::SceneObject* object = list[i];
        if (!object) continue;
        const struct RefileOnExit {
            HazardState::RollingStrips& strips;
            std::uint32_t entry;
            const engine::SceneObject& object;
            ~RefileOnExit() { strips.Refile(entry, object); }
        } refile{strips, i, *object};
        if (Boulder* boulder = hazards.rolling[i].boulder) {
            hazards.currentBoulder = boulder;
            if (MoveBoulder(object, *boulder, rider)) boulderMoved = true;
            const engine::Vector3 at = object->position();
            const double reach = rider.origin.x > at.x ? kBoulderReachAhead : kBoulderReachBehind;
            if (glm::distance(rider.board, at) < reach ||
                glm::distance(rider.origin, at) < kBoulderReachBody ||
                glm::distance(rider.head, at) < kBoulderReachBody) {
                OnHazardHit();
                return true;
            }
        } else if (Car* car = hazards.rolling[i].car) {
            hazards.currentCar = car;
            hazards.currentBoulderRotationSpeed = kCarWheelSpin;
            if (MoveCar(object, *car, rider)) carMoved = true;
            const double d = glm::distance(rider.origin, object->position());
            if (currentMoveType != MOVE_SLAMMING && d < hazards.boulderTriggerDistance &&
                Touches(*object, rider.board)) {
                OnHazardHit();
                return true;
            }
            car->UpdateWheelPositions();
        }
    }
    return false;
}

bool SkaterControl::MoveBoulder(engine::SceneObject* object, Boulder& boulder, const RiderPoints& rider) {
    const engine::Vector3 at = object->position();
    if (glm::distance(rider.origin, at) >= hazards.boulderTriggerDistance || boulder.boulderBlocked)
        return false;
    if (!(rider.origin.x > at.x + kBoulderWakeLead || boulder.boulderActivated)) return false;
    boulder.boulderActivated = true;
    hazards.currentBoulderVelocity = boulder.GetVelocity();
    hazards.currentBoulderRotationSpeed = boulder.GetRotationSpeed();
    const engine::Vector3 moved = at + hazards.currentBoulderVelocity * static_cast<double>(currentDelta);
    object->SetPosition(moved);
    engine::SceneObject* base = hazards.movingObjectBasePoint;
    object->RotateZ(hazards.currentBoulderRotationSpeed * currentDelta);
    if (base) {
        base->SetPosition({moved.x, moved.y - kBoulderBaseDepth, moved.z});
        const glm::dvec2 cell = GetTileIndexByCoords(moved.x, moved.y - kBoulderBaseDepth);
        hazards.currentBoulderTile =
            GetTileAtIndex(static_cast<int>(cell.x), static_cast<int>(cell.y), false);
        if (Tile* tile = hazards.currentBoulderTile; tile && tile->CheckCollision(object, base, true)) {
            boulder.currentTileSlope = tile->GetSlopeAtCollisionPoint(base);
            if (!Boulder::IsValidBoulderTile(tile->GetTileID())) BreakBoulder(object, boulder);
        }
    }
    return true;
}

void SkaterControl::BreakBoulder(engine::SceneObject* object, Boulder& boulder) {
    PlayPickupBurst(hazards.snowballEmitter, object->position());
    PlayMovingObjectSound(MovingObjectSound::SnowballExplode);
    boulder.boulderBlocked = true;
    object->SetPosition(kBrokenBoulderPlace);
}

bool SkaterControl::MoveCar(engine::SceneObject* object, Car& car, const RiderPoints& rider) {
    const engine::Vector3 old = object->position();
    if (glm::distance(rider.origin, old) >= hazards.boulderTriggerDistance || car.carBlocked) return false;
    if (!(rider.origin.x > old.x + kCarWakeLead || car.carActivated)) return false;
    car.carActivated = true;
    engine::Vector3 moved = old + car.GetCarVelocity() * static_cast<double>(currentDelta);
    // A car never climbs.
    if (moved.y > old.y) moved = old;
    object->SetPosition(moved);
    engine::SceneObject* base = hazards.movingObjectBasePoint;
    if (!base) return true;
    const engine::Vector3 probe{moved.x + kCarProbeAhead, moved.y - kCarProbeDepth, moved.z};
    base->SetPosition(probe);
    const glm::dvec2 cell = GetTileIndexByCoords(probe.x, probe.y);
    hazards.currentBoulderTile = GetTileAtIndex(static_cast<int>(cell.x), static_cast<int>(cell.y), false);
    Tile* tile = hazards.currentBoulderTile;
    if (!tile) return true;
    if (tile->CheckCollision(object, base, true)) {
        // Anything but flat road ahead stops it for good.
        if (!Car::IsValidCarTile(tile->GetTileID()) || CheckHitOtherCar(object)) {
            object->SetPosition(old);
            car.carBlocked = true;
        } else {
            const double turn = hazards.currentBoulderRotationSpeed * currentDelta;
            if (car.lhsWheel) car.lhsWheel->RotateZ(turn);
            if (car.rhsWheel) car.rhsWheel->RotateZ(turn);
        }
    } else {
        object->SetPosition(old);
    }
    return true;
}

bool SkaterControl::CheckHitOtherCar(const engine::SceneObject* theCar) const {
    // Cars only ever stand in location 4, so this never stops one.
    const int location = levelValues.locationNumberForObjects;
    if (!theCar || (location != 2 && location != 3)) return false;
    const engine::Vector3 at = theCar->position();
    for (const engine::SceneObject* other : GlobalSettings::boulderList) {
        if (!other || other == theCar || !other->CompareTag("car")) continue;
        const engine::Vector3 p = other->position();
        if (p.x < at.x && glm::distance(p, at) < kCarQueueDistance) return true;
    }
    return false;
}

void SkaterControl::TestCliffHangers(const RiderPoints& rider) {
    ForEachScript(
        GlobalSettings::cliffHangerList, hazards.cliffHangers,
        [&](engine::SceneObject& object, CliffHangerScript& hanger) {
            if (glm::distance(rider.origin, object.position()) >= hazards.cliffHangerTriggerDistance ||
                !Touches(object, rider.board))
                return false;
            hazards.cliffHangerScriptObject = &hanger;
            // Touching one never crashes the rider; the first touch knocks it down for points.
            if (hanger.IsFalling()) return false;
            hanger.SetFalling(true);
            GlobalSettings::levelSelectCurrentScore += 1000;
            UpdateCurrentScore();
            PlayMovingObjectSound(MovingObjectSound::Cliffy);
            return false;
        });
}

void SkaterControl::WakeWhaleSpouts(const RiderPoints& rider) {
    ForEachScript(GlobalSettings::whaleSpoutList, hazards.whaleSpouts,
                  [&](engine::SceneObject& object, WhaleSpoutScript& spout) {
                      const engine::Vector3 at = object.position();
                      if (glm::distance(rider.origin, at) >= hazards.whaleSpoutTriggerDistance ||
                          rider.origin.x <= at.x)
                          return false;
                      hazards.whaleSpoutScriptObject = &spout;
                      if (spout.IsMoving()) return false;
                      spout.SetMoving(true);
                      PlayMovingObjectSound(MovingObjectSound::WhaleSpout);
                      return false;
                  });
}

bool SkaterControl::UpdateWhaleJumps(const RiderPoints& rider) {
    return ForEachScript(
        GlobalSettings::whaleJumpList, hazards.whaleJumps,
        [&](engine::SceneObject& object, WhaleJumpScript& whale) {
            if (glm::distance(rider.origin, object.position()) >= hazards.boulderTriggerDistance)
                return false;
            hazards.whaleJumpScriptObject = &whale;
            whale.SetMoving(true);
            if (!Touches(object, rider.board)) return false;
            OnHazardHit();
            return true;
        });
}

bool SkaterControl::UpdateSaws(const RiderPoints& rider, float& nearestSaw) {
    return ForEachScript(
        GlobalSettings::sawList, hazards.saws, [&](engine::SceneObject& object, SawScript& saw) {
            const float d = static_cast<float>(glm::distance(rider.origin, object.position()));
            nearestSaw = std::min(nearestSaw, d);
            if (d >= hazards.boulderTriggerDistance) return false;
            hazards.sawScriptObject = &saw;
            saw.SetMoving(true);
            if (!Touches(object, rider.board) && !Touches(object, rider.head)) return false;
            OnHazardHit();
            return true;
        });
}

void SkaterControl::UpdateMovingObjectSounds(bool boulderMoved, bool carMoved, float nearestSaw) {
    if (menu.showEndgameMenu) return;
    const struct {
        MovingObjectSound sound;
        bool moved;
    } loops[] = {{MovingObjectSound::Boulder, boulderMoved}, {MovingObjectSound::Engine, carMoved}};
    for (const auto& loop : loops) {
        const bool playing = IsMovingObjectSoundPlaying(loop.sound);
        if (loop.moved && !playing) PlayDynamicSFX(loop.sound, kSoundRange, kNoDistance);
        if (!loop.moved && playing) StopMovingObjectSound(loop.sound);
    }
    if (levelValues.locationNumberForObjects == 2)
        PlayDynamicSFX(MovingObjectSound::Saw, kSoundRange, nearestSaw);
}

void SkaterControl::ResetMovingItems() {
    const std::vector<engine::SceneObject*>& list = GlobalSettings::boulderList;
    const std::vector<engine::Vector3>& starts = GlobalSettings::boulderStartPositions;
    for (std::size_t i = 0; i < starts.size() && i < list.size(); ++i) {
        engine::SceneObject* object = list[i];
        if (!object) continue;
        object->SetPosition(starts[i]);
        const HazardState::RollingObject* rolling =
            i < hazards.rolling.size() ? &hazards.rolling[i] : nullptr;
        if (!rolling) continue;
        if (rolling->boulder && object->CompareTag("boulder")) rolling->boulder->ResetPosition();
        if (rolling->car && object->CompareTag("car")) rolling->car->ResetPosition();
    }
    hazards.rollingStrips.Build(list);
    ResetEach(hazards.saws);
    ResetEach(hazards.whaleJumps);
    ResetEach(hazards.cliffHangers);
    ResetEach(hazards.whaleSpouts);
}
