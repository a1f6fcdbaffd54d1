/*
 * Takes pictures of stage 10 at three screen sizes, one after the first wave is won and one after
 * the enemy camp falls again. It checks nothing beyond its waits.
 */
#include "battle_test.h"
#include "lobby/stage_info_manager.h"
#include "battle/flow/use_skill_manager.h"
#include "battle/flow/battle_camera.h"
#include "shop/capsule_item.h"
namespace velmora {
struct ZZ : test::BattleTest {
 std::string tag;
 // The save and the size must be set before Start. The width becomes the tag that keeps the
 // pictures of different sizes apart.
 void Go(int stage, glm::ivec2 size){ options.save=playtest::PreparedSave::mid; options.session.runtime.size=size; tag=std::to_string(size.x); Start();
  game->WaitUntil([]{return BattleManager::instance && Battle().unitStageCastle;},"x"); game->Wait(2);
  if(!StageInfoManager::instance) Node::Create("s")->Add<StageInfoManager>();
  MenuManager::instance->LeaveForBattle();
  Board().GetNode().SetLocalX(0); Profile().CurrStage=stage; BattleSceneWarp::instance->Init(); game->Wait(0.5); Battle().StartStageBattle(); }
 void S(std::string n){game->Shot("/tmp/flow/"+n+"_"+tag+".png");}
};
TEST_F(ZZ, End){ for (auto size:{glm::ivec2(1280,720),glm::ivec2(1024,768),glm::ivec2(1680,720)}) {
 Go(10,size); WaitForBoard(); WinWave(); game->Wait(1); S("e0"); FellCamp(false); game->Wait(2); S("e1"); }}
}
