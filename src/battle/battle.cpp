/*
 * Drives a battle from timers: a wave's spawner brings enemies, each enemy's step timer walks it
 * along its path, and hits or the path's end take it out of enemies_. Emptying that list calls the
 * next wave, and the call after the last wave wins. enemies_ lists those in play, while
 * everyEnemy_ owns each one even after its death, so that timers holding a reference to it stay
 * valid. Once status_ leaves Playing, no further wave starts and no second result is reported.
 */
#include "battle/battle.hpp"

#include <algorithm>
#include <memory>

namespace velmora::battle {

namespace {
constexpr Millis spawnTime{1100};
constexpr Millis stepTime{1000};
// A glide ends a frame or two before the next step begins.
constexpr Millis glideTime = stepTime - Millis(33);
// Counted from the start of the last step, so an enemy is reported through before its glide of 967
// ms ends. Until then it can still be killed.
constexpr Millis throughReport{800};
constexpr int firstBlock = 352; // one row on from the bottom edge, where every walker comes from
} // namespace

Battle::Battle(const BattleLevelData& level, Scheduler& scheduler, Random& random, BattleView& view,
               std::vector<Place> blockPlaces)
    : level_(level), scheduler_(scheduler), random_(random), view_(view),
      blockPlaces_(std::move(blockPlaces)), layout_(level), paths_(level), waves_(level), menus_(scheduler),
      managed_(scheduler), loose_(scheduler), points_(level.startPoints)
{
    heroAvailable_.fill(true);
}

Battle::~Battle() = default;

TimerId Battle::startManaged(Millis delay, std::function<void()> action, int count)
{
    TimerId id = managed_.every(delay, std::move(action), count);
    if (paused_)
        managed_.pause(id);
    return id;
}

void Battle::initGame()
{
    if (destroyed_)
        return;
    // The preview names wave wavesStarted_ + 1, so it must come before callNextCycle() raises the
    // count.
    showNextWave();
    callNextCycle();
}

void Battle::updateGamePoints(int amount)
{
    points_ += amount;
    view_.pointsChanged(points_);
}

void Battle::updateGameHealth()
{
    ++escapes_;
    // With a limit of 20, the fifth escape leaves 15 / 20 = 0.75 and the twentieth leaves 0, which
    // loses the level. A battle that runs on after its loss can pass the limit, and the clamp then
    // keeps the share at 0.
    float share = std::max(0.0f, static_cast<float>(level_.escapeLimit - escapes_) / level_.escapeLimit);
    view_.baseHealthChanged(share);
    if (share == 0)
        levelFailed();
}

void Battle::levelFailed()
{
    if (status_ != Status::Playing)
        return;
    // Without lossStopsBattle the walkers and running spawners carry on after the loss, but
    // callNextCycle() starts no new wave. destroyEnemies() leaves the list itself unchanged, so
    // the loop's iterators stay good.
    if (level_.lossStopsBattle) {
        for (auto enemy = enemies_.rbegin(); enemy != enemies_.rend(); ++enemy)
            destroyEnemies(**enemy);
        pauseGame();
    }
    status_ = Status::Lost;
    view_.levelLost();
}

void Battle::levelCleared()
{
    if (status_ != Status::Playing)
        return;
    // The view hears of the win while status() still says Playing; levelFailed() sets the status
    // first.
    view_.levelWon();
    status_ = Status::Won;
}

void Battle::callNextCycle()
{
    if (destroyed_)
        return;
    if (!level_.seaStarts.empty())
        paths_.resetSeaStarts();
    if (status_ != Status::Playing || nextCycleCalled_)
        return;
    // The level is won only once every spawner has brought its last enemy. A call turned away for
    // that sets no debounce, so the kill that empties the field after the last spawn always wins.
    if (wavesStarted_ >= waves_.count() && spawnsLeft_ > 0)
        return;

    // Calls within a second of this one are ignored. The timer is a managed one, so a pause
    // stretches that second.
    nextCycleCalled_ = true;
    startManaged(Millis(1000), [this] { nextCycleCalled_ = false; });
    ++wavesStarted_;
    // The count goes one past the last wave to mark the win: with 10 waves, the eleventh accepted
    // call makes it 11.
    if (wavesStarted_ > waves_.count()) {
        levelCleared();
        return;
    }
    const auto& wave = waves_.wave(wavesStarted_);
    if (!level_.seaStarts.empty())
        paths_.boundSeaStarts(static_cast<int>(wave.size()));
    // Added rather than set, because a field emptied between two spawns starts the next wave while
    // the earlier spawner is still running: 2 left and a new wave of 5 make 7.
    spawnsLeft_ += static_cast<int>(wave.size());
    // The position in the wave must outlive this call and be shared by every tick of the spawner.
    auto spawned = std::make_shared<std::size_t>(0);
    startManaged(
        spawnTime,
        [this, &wave, spawned] {
            --spawnsLeft_;
            createEnemies(wave[(*spawned)++]);
            if (*spawned == wave.size())
                startManaged(Millis(3000), [this] { showNextWave(); });
        },
        static_cast<int>(wave.size()));
}

void Battle::showNextWave()
{
    if (wavesStarted_ >= waves_.count())
        return;
    int next = wavesStarted_ + 1;
    view_.previewWave(next, next == waves_.count());
}

const EnemyKind& Battle::kindOf(std::string_view id) const
{
    // The id must be one of the level's enemyKinds.
    return *std::ranges::find(level_.enemyKinds, id, &EnemyKind::id);
}

Enemy& Battle::createEnemies(std::string_view kindId)
{
    const EnemyKind& kind = kindOf(kindId);
    // Each enemy has its own allocation, so references to it survive the growth of everyEnemy_.
    Enemy& enemy = *everyEnemy_.emplace_back(std::make_unique<Enemy>(kind, scheduler_));
    enemy.currentBlock = firstBlock;
    enemy.pathId = 1;
    enemy.canShoot = level_.targetFromStep == 0;
    if (kind.entry == Entry::Sea) {
        enemy.path = paths_.seaPath(kind);
        enemy.currentBlock = enemy.path.front();
        enemy.placeAt(placeOf(enemy.path.front()));
        enemy.alpha = 0.01f; // it rises out of the water on its first step
    } else {
        int road = random_.between(1, static_cast<int>(paths_.count())) - 1;
        enemy.path.assign(paths_.path(road).begin(), paths_.path(road).end());
        const auto& start = level_.paths[road].start;
        enemy.placeAt(start ? *start : placeOf(enemy.path.front()));
    }
    moveEnemy(enemy);
    enemies_.push_back(&enemy);
    // The length of the list at the spawn, never updated afterwards. If one of three enemies dies,
    // the next to arrive gets 3 again, so this does not identify an enemy.
    enemy.index = static_cast<int>(enemies_.size());
    view_.enemySpawned(enemy);
    auto fire = std::ranges::find(level_.counterFire, kind.id, &CounterFire::kind);
    if (fire != level_.counterFire.end())
        startCounterFire(enemy, *fire);
    if (!kind.entrySound.empty())
        view_.playSound(kind.entrySound);
    return enemy;
}

void Battle::moveEnemy(Enemy& enemy)
{
    enemy.stepTimer = enemy.timers.every(
        stepTime, [this, &enemy] { step(enemy); }, static_cast<int>(enemy.path.size()));
}

void Battle::step(Enemy& enemy)
{
    if (enemy.removedAtOnce || destroyed_)
        return;
    int number = ++enemy.stepsTaken;
    int block = enemy.path[number - 1];
    // The facing comes from the old block and the new one, so it must be read before currentBlock
    // is overwritten.
    std::string_view facing = stepFacing(enemy.currentBlock, block);
    enemy.currentBlock = block;

    // Blocks of higher numbers draw over lower ones: a step back keeps the old layer until it ends.
    auto layer = [this, &enemy, block] {
        enemy.layerBlock = block;
        view_.enemyLayered(enemy);
    };
    if (facing == "lru" || facing == "rlu")
        enemy.layerTimer = enemy.timers.after(stepTime, layer);
    else
        layer();

    if (number == static_cast<int>(enemy.path.size())) {
        // The enemy may be killed during the wait, hence the test when the timer fires.
        startManaged(throughReport, [this, &enemy] {
            if (!enemy.alive())
                return;
            enemy.deathSound = {}; // what gets through dies silently
            removeEnemyFromTable(enemy, false);
        });
    }
    enemy.pathId = paths_.pathIdOf(block);
    // With targetFromStep 3, steps 1 and 2 leave the enemy out of the towers' reach and step 3
    // opens it to fire.
    if (level_.targetFromStep > 0)
        enemy.canShoot = number >= level_.targetFromStep;
    Place at = placeOf(block);
    if (number == 1 && level_.splashOnFirstStep)
        view_.enemySplashed(at, block);
    enemy.glideTo({at.x, at.y - enemy.kind().lift}, now(), glideTime);
    enemy.alpha = 1;
    view_.enemyStepped(enemy, facing, glideTime.count());
}

void Battle::shootEnemy(Enemy& enemy, TowerType type)
{
    if (!enemy.alive())
        return;
    const EnemyKind& kind = enemy.kind();
    enemy.health -= kind.damage.of(type, level_.cannonAsArrows);
    // Ram hits are counted before the health test, so the hit that releases a boss is already free
    // of the hold at 30.
    if (type == TowerType::Ram && kind.isBoss() && ++enemy.ramHits >= kind.ramHitsToRelease)
        enemy.released = true;
    // An enemy dies at 10 or less, not at 0. An unreleased boss hit from 35 down to 25 is put back
    // to 30, but a single hit that takes it to 10 or less still kills it.
    if (enemy.health > 10) {
        if (kind.isBoss() && !enemy.released && enemy.health <= 30)
            enemy.health = 30;
        view_.enemyHealthChanged(enemy);
        return;
    }
    view_.enemyHealthChanged(enemy);
    removeEnemyFromTable(enemy, true);
    destroyEnemy(enemy);
}

void Battle::destroyEnemy(Enemy& enemy)
{
    if (enemy.life != Enemy::Life::Alive)
        return;
    enemy.life = Enemy::Life::Dying;
    if (!enemy.deathSound.empty())
        view_.playSound(enemy.deathSound);
    // Cancelling comes first, since the removal timer set below belongs to the same Timers.
    // pauseGame() does not hold that one, so a death plays out during a pause.
    enemy.timers.cancelAll();
    enemy.stepTimer = enemy.layerTimer = enemy.counterFireTimer = {};
    view_.enemyDied(enemy);
    enemy.timers.after(Millis(500), [this, &enemy] {
        if (enemy.removedAtOnce)
            return;
        enemy.life = Enemy::Life::Removed;
        view_.enemyRemoved(enemy);
    });
}

void Battle::destroyEnemies(Enemy& enemy)
{
    // Timers are cancelled even on a repeated call, as when destroy() follows a loss that already
    // cleared the field; the view is told only once.
    enemy.timers.cancelAll();
    enemy.stepTimer = enemy.layerTimer = enemy.counterFireTimer = {};
    if (enemy.removedAtOnce)
        return;
    enemy.removedAtOnce = true;
    view_.enemyRemoved(enemy);
}

void Battle::removeEnemyFromTable(Enemy& enemy, bool killed)
{
    if (destroyed_)
        return;
    // Being listed is what makes an enemy count: whichever comes first, the kill or the escape,
    // takes effect and a later report finds nothing.
    auto listed = std::ranges::find(enemies_, &enemy);
    if (listed == enemies_.end())
        return;
    if (killed) {
        updateGamePoints(enemy.kind().reward);
        enemies_.erase(listed);
        if (enemies_.empty())
            callNextCycle();
        return;
    }
    updateGameHealth();
    // A boss that gets through loses the level whatever health is left. It stays in enemies_, so
    // this path never calls the next wave.
    if (enemy.kind().isBoss()) {
        levelFailed();
        return;
    }
    enemies_.erase(std::ranges::find(enemies_, &enemy));
    destroyEnemy(enemy);
    if (enemies_.empty())
        callNextCycle();
}

void Battle::pauseGame()
{
    if (destroyed_)
        return;
    paused_ = true;
    managed_.pauseAll();
    menus_.close();
    for (auto& tower : towers_)
        if (tower->fireTimer)
            tower->timers.pause(tower->fireTimer);
    for (auto enemy = enemies_.rbegin(); enemy != enemies_.rend(); ++enemy) {
        Enemy& e = **enemy;
        // Timers that have ended or never started have an empty id and are passed over. The glide
        // is frozen separately because it follows the clock, not a timer.
        for (TimerId id : {e.stepTimer, e.layerTimer, e.counterFireTimer})
            if (id)
                e.timers.pause(id);
        e.pauseGlide(now());
    }
    view_.paused();
}

void Battle::resumeGame()
{
    if (destroyed_)
        return;
    // Everything pauseGame() stops must be resumed here, or it would stand still for the rest of
    // the battle.
    paused_ = false;
    managed_.resumeAll();
    for (auto& tower : towers_)
        if (tower->fireTimer)
            tower->timers.resume(tower->fireTimer);
    for (auto enemy = enemies_.rbegin(); enemy != enemies_.rend(); ++enemy) {
        Enemy& e = **enemy;
        for (TimerId id : {e.stepTimer, e.layerTimer, e.counterFireTimer})
            if (id)
                e.timers.resume(id);
        e.resumeGlide(now());
    }
    view_.resumed();
}

void Battle::destroy()
{
    if (destroyed_)
        return;
    // Set first, so that callbacks arriving during or after the teardown turn back. Loose timers
    // are not cancelled here; towers_ and everyEnemy_ keep their objects, so references held by
    // late callbacks stay valid.
    destroyed_ = true;
    managed_.cancelAll();
    for (auto& tower : towers_)
        removeTower(*tower, false);
    for (Enemy* enemy : enemies_)
        destroyEnemies(*enemy);
    enemies_.clear();
    menus_.close();
}

} // namespace velmora::battle
