// The application's start path places the render settings actor before the first frame: it ticks
// after the representation manager actor and takes the line renderer's points every frame, so the
// queue never grows however long the program runs.
#include "ApplicationPageFixture.h"

#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"

#include <algorithm>
#include <vector>

TEST_F(FApplicationPageTest, TheRenderSettingsActorIsThereFromTheStartAndTakesThePointsOfEveryFrame)
{
	UseCommandLine("");
	ASSERT_TRUE(StartApplication());
	std::vector<ABFRenderSettingsActor*> Actors;
	for (TActorIterator<ABFRenderSettingsActor> It(Loop.GetWorld()); It; ++It)
	{
		Actors.push_back(*It);
	}
	ASSERT_EQ(Actors.size(), 1u) << "before the first frame";
	ABFRenderSettingsActor& Settings = *Actors.front();
	EXPECT_TRUE(Settings.HasActorBegunPlay());
	EXPECT_EQ(Settings.PrimaryActorTick.TickGroup, TG_LastDemotable);

	UBFLineBatchComponent* Lines = Cast<UBFGameInstance>(Loop.GetGameInstance())->GlobalLineRenderer;
	ASSERT_NE(Lines, nullptr);
	const auto Shown = [&] {
		return Settings.GetForegroundPointMeshComponent()->GetInstanceCount()
			+ Settings.GetOccludedPointMeshComponent()->GetInstanceCount();
	};
	int32 MostShown = 0;
	for (int32 Frame = 0; Frame < 1000; ++Frame)
	{
		TickFrames(1);
		ASSERT_TRUE(Lines->ForegroundPoints.empty() && Lines->DepthTestedPoints.empty()) << "points left queued after frame " << Frame;
		MostShown = std::max(MostShown, Shown());
		if (Frame == 0)
		{
			// The representation manager actor the first frame made is ticked before it.
			const ABFRepresentationManagerActor* Representations = Controller()->ProjectDataOwner->RepresentationManagerActor;
			ASSERT_NE(Representations, nullptr);
			const std::vector<FTickPrerequisite>& Before = Settings.PrimaryActorTick.GetPrerequisites();
			EXPECT_TRUE(std::any_of(Before.begin(), Before.end(),
				[&](const FTickPrerequisite& Each) { return Each.Get() == &Representations->PrimaryActorTick; }));
		}
	}
	EXPECT_GT(MostShown, 0) << "the frames draw points";
	EXPECT_LE(MostShown, 64) << "one frame's points at a time";
}
