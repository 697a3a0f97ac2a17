// The tick: the rotation of its steps, its console variables, the busy rule, the hand-over of
// documents through it, and the shut-down while a phase waits for its game-thread piece.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/PhaseTest.h"

namespace
{
	using namespace BFSharedDocTest;

	using SharedDocTick = FPhaseTest;

	struct FRotationCase
	{
		const char* Name;
		// Set flags refill their queue before each tick, so a step is skipped only because of the
		// rotation or the idle time, not because its work ran out.
		bool bIncomingAtEveryTick;
		bool bOutgoingAtEveryTick;
		double IdleTime;
		// The step counter after each tick: 1 incoming ran, 2 outgoing wrote, 0 the pump ran.
		std::vector<int32> Steps;
	};

	// Each tick runs one step, and the counter names the step that ran. With both queues filled
	// and an idle user the turns go 1, 2, 0 and then start again at 1; a step with nothing to do
	// passes its turn on within the same tick.
	TEST_P(SharedDocTick, StepsTakeTurns)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		const FRotationCase Cases[] = {
			{"empty queues, active user: every tick pumps", false, false, ActiveMs, {0, 0, 0}},
			{"empty queues, idle user: nothing to write falls through to the pump", false, false, IdleMs, {0, 0, 0}},
			{"outgoing waiting, active user: never written", false, true, ActiveMs, {0, 0, 0}},
			{"outgoing waiting, idle user: written, then a pump", false, true, IdleMs, {2, 0, 2, 0}},
			{"incoming waiting, nothing to write: incoming, then a pump", true, false, IdleMs, {1, 0, 1, 0}},
			{"incoming and outgoing waiting: incoming, outgoing, pump", true, true, IdleMs, {1, 2, 0, 1, 2}},
		};
		for (const FRotationCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// From 0 the incoming step is next in turn, so each row starts at the same point.
			Document().StepCounter = 0;
			for (const int32 Expected : Case.Steps)
			{
				if (Case.bIncomingAtEveryTick)
				{
					QueueIncoming({FBFCrdtPathSegment::MakeKey("buildingDesigns")});
				}
				// A path that was not written stays queued, as in the active user's row, and must
				// not pile up there.
				if (Case.bOutgoingAtEveryTick && Owner->Outgoing.empty())
				{
					Owner->Outgoing.push_back(Owner->BuildingPath(Building));
				}
				// The counter alone would not prove that a step did its work, so the owner's
				// records are compared before and after the tick as well.
				const std::size_t IncomingBefore = Owner->Incoming.size();
				const int32 WritesBefore = Owner->WritesOf(Building->Id);
				Step(Case.IdleTime);
				EXPECT_EQ(Document().StepCounter, Expected);
				EXPECT_EQ(Owner->Incoming.size() - IncomingBefore, Expected == 1 ? 1u : 0u);
				EXPECT_EQ(Owner->WritesOf(Building->Id) - WritesBefore, Expected == 2 ? 1 : 0);
			}
			// A row can end with work left: the last one queues an incoming path before its fifth
			// tick, which writes outgoing changes instead. The leftovers would otherwise run in
			// the next row.
			Owner->Outgoing.clear();
			Document().TakeIncomingPaths();
		}
		EXPECT_EQ(Document().LockReason.load(), 0);
		EXPECT_TRUE(FReports::Take().empty());
	}

	// The boundary is inclusive. With a delay of 100 ms, one tick less than 100 ms holds the write
	// back and exactly 100 ms lets it go; with a delay of 0 even a user active this instant does
	// not hold it back.
	TEST_P(SharedDocTick, IdleTimeOfExactlyTheDelayAllowsTheWrite)
	{
		const auto Building = Owner->AddBuilding("B");
		WriteOwnersProject();
		const struct
		{
			const char* Delay;
			int64 IdleTicks;
			bool bWritten;
		} Cases[] = {
			{"100", 100 * ETimespan::TicksPerMillisecond - 1, false},
			{"100", 100 * ETimespan::TicksPerMillisecond, true},
			{"250", 100 * ETimespan::TicksPerMillisecond, false},
			{"0", 0, true},
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << "delay " << Case.Delay << " ms, idle " << Case.IdleTicks << " ticks");
			// Lasts for this case only; the previous value returns when the scope ends.
			const FScopedConsoleValue Delay(CVarInactivityBeforeOutgoingUpdateMs.AsVariable(), Case.Delay);
			Owner->Outgoing = {Owner->BuildingPath(Building)};
			// Puts the outgoing step next in turn. The counter then ends at 2 if the change was
			// written, or at 0 if the tick fell through to the pump.
			Document().StepCounter = 1;
			bool bIsInSuspense = false;
			// Called directly with a count of ticks, so that the idle time one tick below the
			// delay is exact.
			Document().Tick(Owner, bIsInSuspense, FTimespan(Case.IdleTicks));
			ASSERT_TRUE(Settle());
			EXPECT_EQ(Owner->Outgoing.empty(), Case.bWritten);
			EXPECT_EQ(Document().StepCounter, Case.bWritten ? 2 : 0);
		}
	}

	// Work waits in each of the three places a tick looks: outgoing changes, incoming paths and
	// handed-over documents. While the variable is 0, none of it may be touched or lost.
	TEST_P(SharedDocTick, UpdatesInactiveDoNothing)
	{
		const auto Building = Owner->AddBuilding("B");
		Owner->Outgoing = {Owner->BuildingPath(Building)};
		QueueIncoming({FBFCrdtPathSegment::MakeKey("buildingDesigns")});
		HandOver("waiting");
		{
			const FScopedConsoleValue Inactive(CVarCrdtUpdatesActive.AsVariable(), "0");
			for (int32 Tick = 0; Tick < 3; ++Tick)
			{
				EXPECT_FALSE(Frame(IdleMs));
				EXPECT_FALSE(Document().IsBusy());
			}
			EXPECT_EQ(Document().StepCounter, 0);
			EXPECT_EQ(Owner->Takes, 0);
			EXPECT_EQ(Owner->Outgoing.size(), 1u);
			EXPECT_TRUE(Document().HasIncomingPaths());
			EXPECT_EQ(PendingCount(), 1u) << "handed-over documents stay pending";
		}
		// The variable has its old value again here, and the same waiting document is picked up
		// without a new hand-over.
		EXPECT_TRUE(Frame(IdleMs)) << "active again: the waiting document is adopted";
		ASSERT_TRUE(Settle());
	}

	TEST_P(SharedDocTick, NoPhaseStartsWhileOneRuns)
	{
		const auto Building = Owner->AddBuilding("B");
		Owner->Outgoing = {Owner->BuildingPath(Building)};
		QueueIncoming({FBFCrdtPathSegment::MakeKey("buildingDesigns")});
		HandOver("waiting");
		for (const EBFSharedStateDocumentPhase Running : {EBFSharedStateDocumentPhase::Pumping, EBFSharedStateDocumentPhase::Incoming,
				 EBFSharedStateDocumentPhase::Outgoing, EBFSharedStateDocumentPhase::SynchronousSave})
		{
			// Set by hand with no worker behind it, so nothing but the tick under test could
			// change the phase.
			Document().Phase = Running;
			EXPECT_FALSE(Frame(IdleMs));
			EXPECT_EQ(Document().Phase.load(), Running);
		}
		// No worker exists to end the phase, so the test must do it before the fixture is taken
		// down.
		Document().Phase = EBFSharedStateDocumentPhase::Idle;
		EXPECT_EQ(Document().StepCounter, 0);
		EXPECT_EQ(Owner->Takes, 0);
		EXPECT_EQ(PendingCount(), 1u);
		EXPECT_TRUE(Document().HasIncomingPaths());
		EXPECT_TRUE(Owner->Incoming.empty());
	}

	TEST_P(SharedDocTick, IncomingReachesTheOwnerOnTheGameThreadInALaterFrameOffIt)
	{
		QueueIncoming({FBFCrdtPathSegment::MakeKey("buildingDesigns")});
		// Makes incoming the next step, whatever ran during set-up.
		Document().StepCounter = 0;
		Frame();
		// Inline, the whole phase finishes inside the one frame. Off the game thread, the worker
		// only queues the owner's piece, and the game thread must run it later.
		if (GetParam() == EThreadMode::Inline)
		{
			ASSERT_EQ(Owner->Incoming.size(), 1u);
			EXPECT_FALSE(Document().IsBusy());
		}
		else
		{
			// Once the task is queued, the phase stands still until this thread runs it, so the
			// checks that follow do not race with the worker.
			ASSERT_TRUE(wait_until([] { return HasPendingGameThreadTasks(); }));
			EXPECT_TRUE(Owner->Incoming.empty());
			EXPECT_TRUE(Document().IsBusy());
			EXPECT_TRUE(Owner->IsRooted()) << "kept from the collector while its worker runs";
			EXPECT_FALSE(Frame()) << "a busy document starts nothing";
			ProcessGameThreadTasks();
			ASSERT_EQ(Owner->Incoming.size(), 1u);
			EXPECT_TRUE(Owner->Incoming[0].bWasRooted);
		}
		EXPECT_EQ(Document().StepCounter, 1);
		EXPECT_TRUE(Owner->Incoming[0].bOnGameThread);
		EXPECT_TRUE(Owner->Incoming[0].bHadSnapshot);
		// The document takes back its own rooting when the phase ends; otherwise the owner could
		// never be collected.
		EXPECT_FALSE(Owner->IsRooted());
		EXPECT_FALSE(Document().IsBusy());

		// An owner that something else keeps rooted stays rooted.
		Owner->AddToRoot();
		QueueIncoming({FBFCrdtPathSegment::MakeKey("buildingDesigns")});
		Document().StepCounter = 0;
		Step();
		EXPECT_EQ(Owner->Incoming.size(), 2u);
		EXPECT_TRUE(Owner->IsRooted());
		// Undoes the test's own rooting.
		Owner->RemoveFromRoot();
	}

	TEST_P(SharedDocTick, ThreeHandOversBetweenTwoTicksAdoptTheLast)
	{
		const auto Building = Owner->AddBuilding("B");
		Owner->Outgoing = {Owner->BuildingPath(Building)};
		// Gives the old document an incoming path, so that dropping it on adoption can be seen.
		QueueIncoming({FBFCrdtPathSegment::MakeKey("old")});
		HandOver("second");
		HandOver("third");
		HandOver("fourth");
		ASSERT_EQ(PendingCount(), 3u);
		CrdtDocumentHandle* Last = nullptr;
		{
			// The list is read under its lock, as in PendingCount, and before the tick empties it.
			FScopeLock Lock(&Document().HandoverLock);
			Last = Document().PendingHandles.back();
		}

		// One tick deals with all three pending handles: the last becomes current and the other
		// two are not visited in turn, which the single rebuild below confirms.
		EXPECT_TRUE(Frame(IdleMs)) << "the suspension is cleared";
		EXPECT_EQ(Document().CurrentHandle, Last);
		EXPECT_EQ(Document().Doc, Last->doc);
		EXPECT_EQ(PendingCount(), 0u);
		EXPECT_TRUE(Owner->Outgoing.empty()) << "the old document's outgoing changes are dropped";
		EXPECT_EQ(Owner->WritesOf(Building->Id), 0);
		EXPECT_FALSE(Document().HasIncomingPaths()) << "and its incoming paths";
		EXPECT_EQ(Owner->Rebuilds, 1);
		ASSERT_TRUE(Owner->ReadProject);
		EXPECT_EQ(Owner->ReadProject->GetTypeName(), "project");
		EXPECT_FALSE(Document().IsBusy());
		EXPECT_EQ(Document().StepCounter, 0) << "an adoption is the tick's whole work";
		EXPECT_FALSE(Frame(IdleMs)) << "nothing pending: the steps run";
		// Off the game thread that frame's pump may still hold the interface.
		ASSERT_TRUE(Settle());
		EXPECT_EQ(Document().LockReason.load(), 0);
	}

	TEST_P(SharedDocTick, ShutdownWhileAPhaseWaitsForItsGameThreadPieceReturns)
	{
		QueueIncoming({FBFCrdtPathSegment::MakeKey("buildingDesigns")});
		Document().StepCounter = 0;
		Frame();
		if (GetParam() == EThreadMode::OffGameThread)
		{
			ASSERT_TRUE(wait_until([] { return HasPendingGameThreadTasks(); }));
			EXPECT_TRUE(Document().IsBusy());
		}
		// Called while the worker waits for a task that only this thread can run. The shut-down
		// must run queued tasks during its own wait, or the two would wait for each other for
		// ever. Inline, the phase is already over and the count of 1 comes from the frame above.
		Document().Shutdown();
		EXPECT_EQ(Owner->Incoming.size(), 1u) << "the waiting piece ran during the wait";
		EXPECT_TRUE(Document().IsShuttingDown());
		EXPECT_EQ(Document().CurrentHandle, nullptr);
		EXPECT_FALSE(Owner->IsRooted());

		// Handed over after the shut-down: never adopted, freed with the module.
		HandOver("late");
		// The tick adopts nothing once the shut-down has begun, so the late handle stays pending
		// until it is freed explicitly.
		EXPECT_FALSE(Frame(IdleMs));
		EXPECT_TRUE(Document().IsShuttingDown());
		Document().FreePendingHandles();
		EXPECT_EQ(PendingCount(), 0u);
	}

	// Runs each test in both modes, so an expectation that holds in only one of them must branch
	// on GetParam().
	INSTANTIATE_TEST_SUITE_P(BothThreadModes, SharedDocTick, testing::Values(EThreadMode::OffGameThread, EThreadMode::Inline), ThreadModeName);
}
