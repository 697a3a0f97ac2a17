// A project opened from its document and written back: every line, level and key plan comes back as
// the document held it (a bay's assembly takes its original id at the first write), and the written
// document opened again writes the same text.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/BrackenfoldCrdt/BFSchemaTestUtils.h"
#include "tests/Support/ModelTestFixture.h"

#include <random>

namespace
{
	using namespace BFSchema;
	using BFSchemaTest::ToText;

	// Buildings of levels on key plans (some shared by two levels) with bays, deck partitions, spaces,
	// facades, guides and length measures, open and closed, of two to seven nodes, at unique priorities.
	std::shared_ptr<project> RandomDocument(uint32 Seed)
	{
		// One seeded engine feeds every draw, so the same seed repeats the same sequence of
		// choices in one build, and a failing seed can be run again. Adding, removing or moving a
		// draw changes everything drawn after it.
		std::mt19937 Random(Seed);
		const auto Between = [&Random](int32 Low, int32 High) { return std::uniform_int_distribution<int32>(Low, High)(Random); };
		const auto Coordinate = [&Random] { return std::uniform_real_distribution<double>(-5000.0, 5000.0)(Random); };
		constexpr EPolylineRole Roles[] = {EPolylineRole::Bay, EPolylineRole::DeckPartition, EPolylineRole::Space,
			EPolylineRole::Facade, EPolylineRole::Guide, EPolylineRole::LengthMeasure};
		auto Document = project::Create();
		int32 Priority = 0;
		for (int32 BuildingIndex = Between(1, 3); BuildingIndex > 0; --BuildingIndex)
		{
			auto Building = building::Create();
			Building->Name = "Building " + std::to_string(BuildingIndex);
			Building->DefaultLevelHeight = static_cast<float>(Between(250, 450));
			std::vector<std::shared_ptr<keyPlan>> Plans;
			for (int32 LevelIndex = Between(1, 5); LevelIndex > 0; --LevelIndex)
			{
				// The first level has no plan to choose from, so it makes one. Later levels make a
				// new plan on draws 1 to 3 and reuse the existing ones on 0, which is three new
				// plans in four on average.
				if (Plans.empty() || Between(0, 3) > 0)
				{
					auto KeyPlan = keyPlan::Create();
					KeyPlan->Name = "Plan " + std::to_string(Plans.size());
					for (int32 LineIndex = Between(0, 12); LineIndex > 0; --LineIndex)
					{
						auto Line = polyline::Create();
						Line->Role = Roles[Between(0, static_cast<int32>(std::size(Roles)) - 1)];
						// The counter runs on over all plans and buildings and is not restarted,
						// which is what keeps priorities unique in the document. The first line
						// gets 1.
						Line->Priority = ++Priority;
						const int32 NumNodes = Between(2, 7);
						// A line of two nodes stays open. The check also comes before the draw, so
						// such a line takes no number from the engine.
						Line->bIsClosed = NumNodes > 2 && Between(0, 1) == 1;
						for (int32 NodeIndex = 0; NodeIndex < NumNodes; ++NodeIndex)
						{
							auto Node = node::Create();
							Node->Coords = FVector2D(Coordinate(), Coordinate());
							Line->Nodes.push_back(std::move(Node));
						}
						KeyPlan->CanvasItems.Add(std::move(Line));
					}
					Plans.push_back(KeyPlan);
					// The plan is copied into both containers, not moved: the building owns it
					// under its id, and Plans keeps it in order so that a level can pick it by
					// index.
					Building->KeyPlans.Add(KeyPlan);
				}
				auto Level = level::Create();
				Level->Name = "Level " + std::to_string(LevelIndex);
				// The level holds only the id of its plan. Plans has at least one entry here, so
				// the upper bound is never below zero. The pick is over all plans so far, so two
				// levels can share one and a new plan can end up with no level.
				Level->KeyPlan = FBFSchemaWeakRef(Plans[static_cast<std::size_t>(Between(0, static_cast<int32>(Plans.size()) - 1))]->Id, "keyPlan");
				Building->Levels.push_back(std::move(Level));
			}
			Document->BuildingDesigns.Add(std::move(Building));
		}
		// A saved document keeps its own priority range.
		Document->LastSaveTimestamp = 1700000000;
		Document->AppState->LowestPriority = 0;
		// The last priority given out is also the number of lines: 12 lines give the range 0 to
		// 12, and a document without lines gives 0 to 0.
		Document->AppState->HighestPriority = Priority;
		auto Option = designOption::Create();
		Option->Name = "Scheme";
		Document->DesignOptions.push_back(std::move(Option));
		return Document;
	}

	class OpenAndWriteBackTest : public FBFModelTestFixture
	{
	protected:
		// Makes Document the owner's current project and writes that project out again. Project()
		// has to be read after the open, since each call puts another project in place.
		std::shared_ptr<project> OpenAndWrite(const std::shared_ptr<project>& Document)
		{
			Owner()->SetCurrentProjectFromProjectObject(Document);
			return FBFCrdtMapping::WriteProject(*Project());
		}
	};

	TEST_F(OpenAndWriteBackTest, ARandomProjectComesBackAsItsDocumentHeldItAndWritesTheSameTextAgain)
	{
		for (const uint32 Seed : {1u, 2u, 3u, 4u})
		{
			SCOPED_TRACE(Seed);
			const std::shared_ptr<project> Document = RandomDocument(Seed);
			const std::shared_ptr<project> Written = OpenAndWrite(Document);
			// Equal counts, together with finding every original id below, show that the written
			// map holds no extra building. Plans and lines are checked in the same way.
			ASSERT_EQ(Written->BuildingDesigns.Num(), Document->BuildingDesigns.Num());
			for (const auto& [Id, Building] : Document->BuildingDesigns.Objects)
			{
				const std::shared_ptr<building>* Back = Written->BuildingDesigns.Objects.Find(Id);
				ASSERT_NE(Back, nullptr);
				// Levels are a list and are compared by position, so their order counts.
				// Buildings, plans and lines are looked up by id.
				ASSERT_EQ((*Back)->Levels.size(), Building->Levels.size());
				for (std::size_t Index = 0; Index < Building->Levels.size(); ++Index)
				{
					EXPECT_EQ((*Back)->Levels[Index]->Id, Building->Levels[Index]->Id);
					EXPECT_EQ((*Back)->Levels[Index]->Name, Building->Levels[Index]->Name);
					EXPECT_TRUE((*Back)->Levels[Index]->KeyPlan == Building->Levels[Index]->KeyPlan);
				}
				ASSERT_EQ((*Back)->KeyPlans.Num(), Building->KeyPlans.Num());
				for (const auto& [PlanId, KeyPlan] : Building->KeyPlans.Objects)
				{
					const std::shared_ptr<keyPlan>* PlanBack = (*Back)->KeyPlans.Objects.Find(PlanId);
					ASSERT_NE(PlanBack, nullptr);
					EXPECT_EQ((*PlanBack)->Name, KeyPlan->Name);
					ASSERT_EQ((*PlanBack)->CanvasItems.Num(), KeyPlan->CanvasItems.Num());
					for (const auto& [LineId, Line] : KeyPlan->CanvasItems.Objects)
					{
						const std::shared_ptr<polyline>* LineBack = (*PlanBack)->CanvasItems.Objects.Find(LineId);
						ASSERT_NE(LineBack, nullptr);
						EXPECT_EQ((*LineBack)->Role, Line->Role);
						EXPECT_EQ((*LineBack)->Priority, Line->Priority);
						EXPECT_EQ((*LineBack)->bIsClosed, Line->bIsClosed);
						ASSERT_EQ((*LineBack)->Nodes.size(), Line->Nodes.size());
						for (std::size_t Node = 0; Node < Line->Nodes.size(); ++Node)
						{
							// Comparing the shared pointers would compare addresses, so the nodes
							// are compared by their text, position by position.
							EXPECT_EQ(ToText(std::shared_ptr<FBFSchemaObject>((*LineBack)->Nodes[Node])), ToText(std::shared_ptr<FBFSchemaObject>(Line->Nodes[Node])));
						}
					}
				}
			}
			// Stamped as a save stamps the written project.
			Written->LastSaveTimestamp = Document->LastSaveTimestamp;
			// The second round starts from the first written document, not from the random one,
			// because a first write may still change ids. From then on the text has to stay the
			// same.
			const std::shared_ptr<project> Again = OpenAndWrite(Written);
			Again->LastSaveTimestamp = Written->LastSaveTimestamp;
			// The visibility state is made anew at each open and takes new ids: it is not compared.
			Written->AppState->VisibilityManager = nullptr;
			// Both are cleared only now, because Written was the input of the second open and had
			// to be complete for it.
			Again->AppState->VisibilityManager = nullptr;
			EXPECT_EQ(ToText(std::shared_ptr<FBFSchemaObject>(Again)), ToText(std::shared_ptr<FBFSchemaObject>(Written)));
		}
	}
}
