// A closed space line new to a key plan gets its space, in the model and in the page's document,
// on each road a new line takes: the page adds it over the relay, or an action adds it outside a
// broker batch, so that the broker finds it only after the action's context ended and the spaces
// are recalculated outside any context.
#include "tests/Source/Brackenfold/ModelEndToEnd/PageWorld.h"

#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
	using BFPageWorld::Find;
	using BFPageWorld::MapAt;
	using BFPageWorld::NodeMap;
	using BFPageWorld::Number;
	using BFPageWorld::Text;
	using wefta::Any;
	using wefta::InsertableValue;
	using wefta::SharedString;

	// A square of 4 m, clear of the building's bay.
	const std::vector<FVector2D> Square{{1000, 1000}, {1400, 1000}, {1400, 1400}, {1000, 1400}};

	class SpacesOfNewLines : public BFPageWorld::FPageBuildingTest
	{
	protected:
		// The space bounded by all of the nodes, or null.
		const UBFSpaceData* SpaceOf(const std::vector<FGuid>& NodeIds) const
		{
			for (const UBFSpaceData* Space : KeyPlan->Spaces)
			{
				if (Space != nullptr && std::all_of(NodeIds.begin(), NodeIds.end(), [Space](const FGuid& Id) {
						return std::find(Space->Nodes.begin(), Space->Nodes.end(), Id) != Space->Nodes.end();
					}))
				{
					return Space;
				}
			}
			return nullptr;
		}

		bool PageHoldsSpace(const UBFSpaceData& Space) const
		{
			const Any Root = Page->caller_facing_json("project-1");
			const Any* Held = Find(Root, {"buildingDesigns", Building->GetObjectId().ToString(), "keyPlans",
											 KeyPlan->GetObjectId().ToString(), "spaces", Space.GetObjectId().ToString()});
			const Any* Area = Held != nullptr ? Held->find("area") : nullptr;
			return Area != nullptr && Area->is(wefta::AnyKind::Number) && std::abs(Area->as_number() - Space.Area) < 1.0;
		}
	};

	TEST_F(SpacesOfNewLines, EachRoadOfANewClosedLineGivesItsSpaceInTheModelAndThePagesDocument)
	{
		struct FRoad
		{
			const char* Name;
			// Adds the line and answers its node ids.
			std::function<std::vector<FGuid>()> Add;
		};
		const FRoad Roads[] = {
			{"the page adds it",
				[&] {
					const FGuid Line = FGuid::NewGuid();
					const std::vector<FGuid> Nodes = {FGuid::NewGuid(), FGuid::NewGuid(), FGuid::NewGuid(), FGuid::NewGuid()};
					std::vector<InsertableValue> NodeMaps;
					for (std::size_t Index = 0; Index < Square.size(); ++Index)
					{
						NodeMaps.push_back(NodeMap(Nodes[Index], Square[Index].X, Square[Index].Y));
					}
					Page->edit("project-1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef& Root) {
						const wefta::MapRef Plan = MapAt(MapAt(MapAt(MapAt(Root, "buildingDesigns"), Building->GetObjectId().ToString()), "keyPlans"),
							KeyPlan->GetObjectId().ToString());
						MapAt(Plan, "canvasItems")
							.insert_new_map(Txn, Line.ToString(),
								{{SharedString("_id"), Text(Line.ToString())}, {SharedString("_type"), Text("polyline")},
									{SharedString("nodes"), InsertableValue::array(std::move(NodeMaps))},
									{SharedString("isClosed"), InsertableValue(Any::boolean(true))}, {SharedString("priority"), Number(40)},
									{SharedString("role"), Text("space")}});
					});
					return Nodes;
				}},
			{"an action adds it outside a batch",
				[&] {
					std::vector<FVector2D> Moved = Square;
					for (FVector2D& Point : Moved)
					{
						Point.X += 2000.0;
					}
					const FBFEventContext Action("Drawing a polyline");
					UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFSpatialPolylineRole::StaticClass(), true, Moved);
					KeyPlan->KeyplanItems.Add(Polyline);
					std::vector<FGuid> Nodes;
					for (const UBFNodeData* Node : Polyline->GetNodes())
					{
						Nodes.push_back(Node->GetObjectId());
					}
					return Nodes;
				}},
		};
		World->TakeReports();
		for (const FRoad& Road : Roads)
		{
			SCOPED_TRACE(Road.Name);
			const std::vector<FGuid> Nodes = Road.Add();
			ASSERT_TRUE(TickUntil([&] {
				const UBFSpaceData* Space = SpaceOf(Nodes);
				return Space != nullptr && PageHoldsSpace(*Space);
			}));
			EXPECT_NEAR(SpaceOf(Nodes)->Area, 160000.0, 1.0);
			// Heard after its action's context ended, the request is reported and runs all the same.
			for (const std::string& Report : World->TakeReports())
			{
				EXPECT_NE(Report.find("Recalculate spaces called without event context!"), std::string::npos) << Report;
			}
		}
	}
}
