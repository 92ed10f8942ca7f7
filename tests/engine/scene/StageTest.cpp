/*
 * Builds small scenes from XML, steps them and compares what a Probe component wrote down with the
 * exact sequence expected. The tests cover when objects, callbacks and routines end, the order of
 * work inside one step, trigger sweeps, pointer routing and template expansion. Probes share one
 * log, so entries from several objects line up in the order they happened.
 */
#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Trigger.h"
#include "engine/scene/Widget.h"
#include "engine/templates/TemplateNode.h"
#include "engine/tweens/Tween.h"
#include "tests/support/SceneTest.h"

namespace torqlet {

/// Writes down what happens to it.
class Probe : public Component {
  TQ_COMPONENT(Probe, Component);

 public:
  // Kept outside the component because tests read the log after the probe that wrote it is gone.
  static std::vector<std::string>& Log() { return Runtime::Get<std::vector<std::string>>(); }

  void Note(std::string what) { Log().push_back(Object().name + what); }
  // Goes on using itself and a child after Destroy, which runs HandleDestroyed at once: the log
  // reads destroyed, then vanished. The memory has to last at least until this handler returns.
  void Vanish() {
    Object().Destroy();
    m_items.front()->name = "still allocated";
    Note("vanished");
  }
  void OpenCover() { m_cell.Instantiate(Stage::Instance().Root()); }
  Routine Tick() {
    for (;;) {
      co_await Seconds{1};
      Note("tick");
    }
  }
  Routine FollowOneStep() {
    co_await NextStep{};
    Note("routine");
    co_await EndOfFrame{};
    Note("end");
  }

  std::vector<Ref<SceneObject>> m_items;
  Ref<SceneObject> m_shownOnCreation;
  Template m_cell;
  int count = 0;
  bool notesSteps = false;

 protected:
  void Step(float) override {
    if (notesSteps) Note("step");
  }
  void LateStep(float) override {
    if (notesSteps) Note("late");
  }
  void HandleCreated() override {
    if (m_shownOnCreation) m_shownOnCreation->SetActive(true);
  }
  void HandleDestroyed() override { Note("destroyed"); }
  void HandleTriggerEnter(SceneObject& other) override { Note("enter " + other.name); }
};

TQ_BIND(Probe, m_items, m_shownOnCreation, m_cell, count, Note, Vanish, OpenCover);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

using SceneLifetime = SceneTest;
using Templates = SceneTest;
using Pointer = SceneTest;

TEST_F(SceneLifetime, AnObjectMayDestroyItselfInItsHandlerAndNothingReachesItAfterwards) {
  const Ref<Probe> probe =
      Build(R"(<object component="Probe" size="50" click="Vanish"><object field="m_items"/></object>)").Get<Probe>();
  Signal<> event;
  // A late callback would get through on its bare pointer and log a third entry. The tie to the
  // probe, made by Connect, Guard and Invoke, has to stop it.
  event.Connect(*probe, [raw = probe.Get()] { raw->Note("signal"); });
  auto reply = probe->Guard([raw = probe.Get()] { raw->Note("reply"); });
  probe->Invoke(0.5f, [raw = probe.Get()] { raw->Note("call"); });
  probe->StartRoutine(probe->Tick());

  Tap("Probe");
  Wait(2);
  event.Emit();
  reply();

  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Note(""), std::logic_error);
  EXPECT_THAT(Probe::Log(), ElementsAre("destroyed", "vanished"));
}

TEST_F(SceneLifetime, HidingEndsRoutinesButNotDelayedCallsOrBroadcasts) {
  Probe& probe = *Build(R"(<object component="Probe"/>)").Get<Probe>();
  probe.StartRoutine(probe.Tick());
  probe.Invoke("kept", 1.5f, [&] { probe.Note("call"); });
  probe.Invoke("dropped", 1.5f, [&] { probe.Note("cancelled"); });
  // The tick comes at 1 s. Hidden at 1.1 s, the probe hears the broadcast and still gets the call
  // due at 1.5 s; shown again at 2.1 s, it ticks no more.
  Wait(1.1);
  probe.CancelInvoke("dropped");
  probe.SetActive(false);
  Broadcast("Note", std::string("heard"));
  Wait(1);
  probe.SetActive(true);
  Wait(2);
  EXPECT_THAT(Probe::Log(), ElementsAre("tick", "heard", "call"));
}

TEST_F(SceneLifetime, AHiddenPartThatItsOwnerShowsOnCreationRuns) {
  // The child starts inactive and is switched on by the owner's HandleCreated; the click shows
  // that it then works like any other.
  Build(
      R"x(<object component="Probe"><object field="m_shownOnCreation" active="false" size="50" click="Note(clicked)"/></object>)x");
  Send({Kind::PointerDown});
  Send({Kind::PointerUp});
  EXPECT_THAT(Probe::Log(), ElementsAre("clicked"));
}

TEST_F(SceneLifetime, OneStepKeepsItsOrder) {
  Probe& probe = *Build(R"x(<object component="Probe" size="50" press="Note(input)">
                              <tween-alpha duration="0" enabled="false" finished="Note(tween)"/></object>)x")
                      .Get<Probe>();
  probe.notesSteps = true;
  // With zero duration the tween finishes in the step after its restart, the same one that handles
  // the routine, the call of delay 0 and the pointer event.
  probe.Get<Tween>()->Restart();
  probe.StartRoutine(probe.FollowOneStep());
  probe.Invoke(0, [&] { probe.Note("call"); });
  Send({Kind::PointerDown});
  EXPECT_THAT(Probe::Log(), ElementsAre("input", "step", "call", "routine", "tween", "late", "end"));
}

TEST_F(SceneLifetime, ADelayedCallWaitsForTheDeviceClockUnlessThatWasSetBack) {
  Probe& probe = *Build(R"(<object component="Probe"/>)").Get<Probe>();
  probe.Invoke(1, [&] { probe.Note("due"); });
  // Set back by 0.2 s, the device clock has gained just 0.9 s after the wait, short of the 1 s
  // asked for. Set back a whole hour, it no longer holds the call up.
  DeviceClock().Advance(TimeSpan::FromSeconds(-0.2));
  Wait(1.1);
  EXPECT_THAT(Probe::Log(), IsEmpty());
  DeviceClock().Advance(TimeSpan::FromHours(-1));
  Step();
  EXPECT_THAT(Probe::Log(), ElementsAre("due"));
}

TEST_F(SceneLifetime, ASceneChangeSparesOnlyWhatIsKept) {
  WriteAsset("scenes/Next.xml", "<object name='next'/>");
  // The space in the name separates it from the word in the log, as Note joins the two directly.
  Build(R"(<object name="old " component="Probe"/>)");
  Stage::Instance().KeepAcrossScenes(Build(R"(<object name="kept" component="Probe"/>)"));
  Stage::Instance().LoadScene("Next");
  Step();
  EXPECT_THAT(Probe::Log(), ElementsAre("old destroyed"));
  EXPECT_TRUE(Stage::Instance().Root().Find("kept") && Stage::Instance().Root().Find("next"));
}

TEST_F(SceneLifetime, AFastMoverCannotSkipATriggerButAJumpIsNotSwept) {
  Build(R"(<object component="Probe"><trigger size="4 80"/></object>)");
  SceneObject& car = Build(R"(<object name="car" at="-300 0"><trigger radius="5"/></object>)");
  // From -300 to 300 the car passes right over the 4 wide trigger and enters once; back at 0 it
  // enters again; 2 is still inside, and the last move leaves. The jump then crosses without an
  // entry.
  for (const float x : {300.f, 0.f, 2.f, 300.f}) {
    car.position.x = x;
    Step();
  }
  car.position.x = -300;
  car.Get<Trigger>()->Jump();
  Step();
  EXPECT_THAT(Probe::Log(), ElementsAre("enter car", "enter car"));
}

TEST_F(Pointer, GoesToTheFrontMostAndNeverClicksAfterADragOrUnderACover) {
  Build(R"x(<object component="Probe">
      <object size="100" order="1" click="Note(front)" drag-start="Note(drag)"/>
      <object size="400" click="Note(back)" press="OpenCover"/>
      <prototype field="m_cell"><object size="400" order="2" touch="true"/></prototype>
    </object>)x");
  const auto gesture = [this](std::initializer_list<Vec2> points) {
    Send({Kind::PointerDown, *points.begin()});
    for (const Vec2 point : points) Send({Kind::PointerMove, point});
    Send({Kind::PointerUp, *(points.end() - 1)});
  };
  // Three units of movement still count as a click. Thirty make a drag, and returning to the start
  // doesn't make it a click again.
  gesture({{0, 0}, {3, 0}});
  gesture({{0, 0}, {30, 0}, {0, 0}});
  Input::Instance().SetTouchEnabled(false);
  gesture({{0, 0}});
  Input::Instance().SetTouchEnabled(true);
  // At x 150 the press misses the front object, which ends at 50, and hits the back one. That
  // opens the cover, which is on top by the release, so back isn't noted.
  gesture({{150, 0}});
  EXPECT_THAT(Probe::Log(), ElementsAre("front", "drag"));
}

TEST_F(Templates, ExpandPartsStylesAndRepeatsAndCanBeCloned) {
  // The repeat runs $i over 1 and 2, and the braces in ${i}0 keep the 0 out of the name, so the
  // second item is rotated by 20, over the style's 10.
  SceneObject& root = Build(R"(<template>
      <style name="faint" alpha="0.5" rotation="10"/>
      <part name="item" id="" gap="0"><object name="item$id" field="m_items" style="faint" at="$gap 0"><content/></object></part>
      <object component="Probe" count="7" size="200 100">
        <repeat count="2" from="1"><item id="$i" rotation="${i}0"/></repeat>
        <item id="Corner" gap="-5" anchor="top-right" size="50%-10 20" active="false"><object name="inner"/></item>
      </object></template>)");
  const Probe& probe = *root.Get<Probe>();
  ASSERT_EQ(probe.m_items.size(), 3u);
  EXPECT_EQ(probe.count, 7);
  EXPECT_EQ(probe.m_items[1]->name, "item2");
  EXPECT_EQ(probe.m_items[1]->rotation, 20);
  EXPECT_EQ(probe.m_items[1]->alpha, 0.5f);
  // Top right of a 200 by 100 parent is (100, 50), and the gap of -5 makes x 95; half of 200 less
  // 10 gives the width 90.
  EXPECT_EQ(probe.m_items[2]->position, Vec2(95, 50));
  EXPECT_EQ(probe.m_items[2]->Get<Widget>()->Size(), Vec2(90, 20));

  SceneObject& copy = probe.m_items[2]->Clone(root);
  EXPECT_TRUE(copy.IsActive() && copy.Find("inner"));
  EXPECT_EQ(probe.m_items.size(), 3u);
}

TEST_F(Templates, AMistakeNamesItsLineAndWhatWasExpected) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<objetc/>", "a known element"},
      {"<object at='1 x'/>", "at: expected a number"},
      {"<object colour='red'/>", "colour: expected an attribute"},
      {"<object component='Nothing'/>", "the name of a component"},
      {"<object field='m_nothing'/>", "a field of a component"},
      {"<object field='m_cell'/>", "expected a <prototype>"},
      {"<object click='Nothing'/>", "a handler"},
      {"<object style='nothing'/>", "a known style"},
      {"<tween-alpha ease='Fast'/>", "one of Linear"},
      {"<object name=></object>", "expected XML"},
  };
  for (const auto& [element, expected] : cases) {
    const std::string xml = fmt::format("<object component='Probe'>\n{}\n</object>", element);
    EXPECT_THAT([&] { Build(xml); },
                testing::ThrowsMessage<TemplateError>(AllOf(HasSubstr(".xml:2: "), HasSubstr(std::string(expected)))));
  }
  // A build that throws leaves no half-made objects behind.
  EXPECT_THAT(Stage::Instance().Root().Children(), IsEmpty());
}

}  // namespace
}  // namespace torqlet
