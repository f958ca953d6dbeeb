// The enemies that fire back: their cannon balls and whirlwinds, and what the towers they hit suffer.

#include "battle/aim.hpp"
#include "battle/battle.hpp"

namespace velmora::battle {

void Battle::deleteTower(Tower& tower)
{
    // The call comes 133 ms after the breaking hit, by which time the tower may have left the
    // field or the battle may have ended.
    if (!tower.onField || destroyed_)
        return;
    removeTower(tower, false);
    if (menus_.tower() == &tower)
        menus_.closeSoon();
}

void Battle::startCounterFire(Enemy& enemy, const CounterFire& fire)
{
    // The timer keeps a reference to the level's own record, which must outlive the battle.
    enemy.counterFireTimer =
        enemy.timers.every(Millis(fire.period), [this, &enemy, &fire] { counterFire(enemy, fire); });
}

void Battle::counterFire(Enemy& enemy, const CounterFire& fire)
{
    if (destroyed_)
        return;
    Place from = enemy.position(now());
    // The first tower in list order that qualifies is shot at, not the nearest, and both kinds of
    // shot return, so one tick fires at most once.
    for (auto& candidate : towers_) {
        Tower& tower = *candidate;
        if (!tower.onField || tower.hits >= tower.maxShot || !tower.canShoot)
            continue;
        double distance = distanceBetween(from, tower.position());
        if (distance > fire.range)
            continue;

        bool whirlwind = fire.shot == CounterShot::Whirlwind;
        // A tower 200 away gives a flight of 250 ms. One straight below lies at 90 degrees, so the
        // ball's rotation is 0. For an enemy on block 200, a tower on tile 210 gives layer 210 and
        // one on tile 120 gives 199.
        Shot shot{.image = whirlwind ? "assets/level5/whrilwind.png" : "assets/level3/cannonBall.png",
                  .from = {from.x, from.y - 50},
                  .to = tower.position(),
                  .flight = flightTime(distance),
                  .rotation = whirlwind ? 0 : directionOf(from, tower.position()) - 90,
                  .layerBlock = tower.tile() > enemy.currentBlock ? tower.tile() : enemy.currentBlock - 1,
                  .red = !whirlwind && level_.cannonBallsRed,
                  .whirlwind = whirlwind};
        view_.playSound("audio/cannon-blast");
        if (!whirlwind) {
            launch(shot, [this, &tower] { shootToTower(tower); });
            return;
        }
        // The crab throws once in its life; the tower is held from the throw until its thaw.
        tower.canShoot = false;
        enemy.timers.cancel(enemy.counterFireTimer);
        enemy.counterFireTimer = {};
        shot.id = nextShotId_++;
        view_.shotFired(shot);
        // The flight runs on through a pause, but the thaw after it is managed and waits. The
        // whirlwind is reported landed only at the thaw.
        loose_.after(Millis(shot.flight), [this, &tower, shot] {
            if (destroyed_)
                return;
            startManaged(Millis(tower.throws() ? 3000 : 6000), [this, &tower, shot] {
                tower.canShoot = true;
                view_.shotLanded(shot);
            });
        });
        return;
    }
}

void Battle::shootToTower(Tower& tower)
{
    // Several balls may be in the air at once, so the tower is checked again at each arrival.
    if (!tower.onField || tower.hits >= tower.maxShot)
        return;
    ++tower.hits;
    if (tower.throws()) {
        // Heroes never break; they lose what their upgrades gave them.
        if (tower.hits == tower.maxShot) {
            tower.distance = tower.kind().range;
            // Without this flag hits stays at maxShot, and counterFire() passes the hero over from
            // then on.
            if (level_.strippedThrowersStartOver) {
                tower.hits = 0;
                tower.upgradeLevel = 1;
            }
        }
        view_.towerWorn(tower);
        return;
    }
    view_.towerWorn(tower);
    if (tower.hits < tower.maxShot)
        return;
    view_.towerBroken(tower);
    view_.playSound("audio/tower-fall");
    loose_.after(Millis(133), [this, &tower] { deleteTower(tower); });
}

} // namespace velmora::battle
