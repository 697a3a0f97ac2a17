// The fixture of the phase tests: the shared-document fixture with a stand-in data owner, run in
// both thread modes (the document's work on workers with the game-thread pieces as game-thread
// tasks, and everything inline with the feature group "crdtmainthread"). The test is the engine loop:
// a frame is one tick, and the game-thread queue is pumped between frames.
#pragma once

#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"
#include "tests/Source/BrackenfoldCrdt/SharedDoc/StandInDataOwner.h"

#include "CrdtLib/wefta/types/MapRef.h"
#include "Platform/Core/Time/Timespan.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtConsoleVariables.h"

#include <string>

namespace BFSharedDocTest
{
	enum class EThreadMode
	{
		OffGameThread,
		Inline,
	};

	inline std::string ThreadModeName(const testing::TestParamInfo<EThreadMode>& Info)
	{
		return Info.param == EThreadMode::Inline ? "Inline" : "OffGameThread";
	}

	// The user's idle time that allows outgoing writes at the default delay, and one that does not.
	inline constexpr double IdleMs = 1000.0;
	inline constexpr double ActiveMs = 0.0;

	class FPhaseTest : public FSharedDocTest, public testing::WithParamInterface<EThreadMode>
	{
	protected:
		std::string FlagsCommandLine() const override
		{
			return GetParam() == EThreadMode::Inline ? "-featuregroup=crdtmainthread" : std::string();
		}

		void SetUp() override
		{
			FSharedDocTest::SetUp();
			Owner = NewObject<UStandInDataOwner>();
			// The owner would have adopted this document: its project is built from it.
			Document().TakeIncomingPaths();
		}

		void TearDown() override
		{
			EXPECT_TRUE(Settle());
			FSharedDocTest::TearDown();
		}

		// One frame's tick; true when it cleared the suspension.
		bool Frame(double IdleTime = ActiveMs)
		{
			bool bIsInSuspense = true;
			Document().Tick(Owner, bIsInSuspense, FTimespan::FromMilliseconds(IdleTime));
			return !bIsInSuspense;
		}

		// Frames of the game-thread queue until the running phase has ended.
		bool Settle()
		{
			return wait_until([&]
				{
					ProcessGameThreadTasks();
					return !Document().IsBusy() || Document().IsShuttingDown();
				});
		}

		// A frame whose phase has ended.
		void Step(double IdleTime = ActiveMs)
		{
			Frame(IdleTime);
			ASSERT_TRUE(Settle());
		}

		// The owner's project written into the document, as a document opened from a file holds it,
		// and seen by the page.
		void WriteOwnersProject()
		{
			WritePlain(*Owner->Project);
			Document().TakeIncomingPaths();
			ASSERT_TRUE(wait_until([&] { return PageRoot().find("_id") != nullptr; }));
		}

		void QueueIncoming(std::vector<FBFCrdtPathSegment> Path)
		{
			FScopeLock Lock(&Document().IncomingLock);
			Document().IncomingPaths.push_back(std::move(Path));
		}

		wefta::Any PageRoot() { return Page->caller_facing_json(DocumentId); }

		// The page's copy of a building's map, or null.
		const wefta::Any* PageBuilding(const wefta::Any& Root, const FGuid& Id)
		{
			const wefta::Any* Buildings = Root.find("buildingDesigns");
			return Buildings != nullptr ? Buildings->find(Id.ToString()) : nullptr;
		}

		// Edits the page makes inside the map of a building.
		template <typename EditType>
		void EditPageBuilding(const FGuid& Id, EditType&& Edit)
		{
			Page->edit(DocumentId,
				[&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root)
				{
					const wefta::MapRef Buildings(Root.get("buildingDesigns")->as_branch());
					Edit(Txn, wefta::MapRef(Buildings.get(Id.ToString())->as_branch()));
				});
		}

		// Pumps until the observer has queued at least Count paths.
		bool PumpUntilIncoming(std::size_t Count)
		{
			return PumpUntil(
				[&]
				{
					FScopeLock Lock(&Document().IncomingLock);
					return Document().IncomingPaths.size() >= Count;
				});
		}

		UStandInDataOwner* Owner = nullptr;
	};

	// Sets a console variable for the scope.
	class FScopedConsoleValue
	{
	public:
		FScopedConsoleValue(IConsoleVariable* InVariable, const char* Value) : Variable(InVariable), Previous(InVariable->GetString())
		{
			Variable->Set(Value);
		}
		~FScopedConsoleValue() { Variable->Set(Previous); }

	private:
		IConsoleVariable* Variable;
		std::string Previous;
	};
}
