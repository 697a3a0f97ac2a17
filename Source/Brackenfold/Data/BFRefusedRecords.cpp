/*
 * Works out which incoming records may not be applied and builds a form of the incoming object
 * without them. Find sorts the reported issues into refused records, the records around them and
 * the paths to write back; Without then hands the object to FPruner, which goes down from it only
 * into children listed as around a refused record. Copies are made along that way, and everything
 * else is shared with the incoming object, which stays unchanged.
 */
#include "Source/Brackenfold/Data/BFRefusedRecords.h"

#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtRecordReport.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>
#include <type_traits>

FBFRefusals BFRefusedRecords::Find(const FBFCrdtRecordReport* Report, const FGuid& Applied)
{
	FBFRefusals Refusals;
	if (Report == nullptr)
	{
		return Refusals;
	}
	for (const FBFCrdtRecordIssue& Issue : Report->Issues)
	{
		const EBFIncomingIssue Kind = Issue.Classify();
		// Enclosing runs from the innermost record outwards. For {polyline, site, project} with
		// the project applied and index 0 refused, the polyline goes to Records, the site to
		// Around, and all three ids form the write-back path.
		const auto At = std::find(Issue.Enclosing.begin(), Issue.Enclosing.end(), Applied);
		if (Kind == EBFIncomingIssue::Ignored || At == Issue.Enclosing.end())
		{
			continue;
		}
		const std::size_t AppliedIndex = static_cast<std::size_t>(At - Issue.Enclosing.begin());
		// Added before the kind is tested, so an issue that refuses nothing still has its path
		// written back.
		Refusals.WrittenBack.emplace_back(Issue.Enclosing.begin(), At + 1);
		if (Kind != EBFIncomingIssue::Refused)
		{
			continue;
		}
		const std::size_t RefusedIndex = Issue.RefusedRecordIndex();
		// The refused record is the applied one or lies outside it, so pruning inside the applied
		// object cannot help. The loop goes on to collect the remaining write-back paths.
		if (RefusedIndex >= AppliedIndex)
		{
			Refusals.bWhole = true;
			continue;
		}
		Refusals.Records.Add(Issue.Enclosing[RefusedIndex]);
		for (std::size_t Index = RefusedIndex + 1; Index < AppliedIndex; ++Index)
		{
			Refusals.Around.Add(Issue.Enclosing[Index]);
		}
	}
	return Refusals;
}

namespace
{
	using namespace BFSchema;

	// Refusals is held by reference, so a pruner must not outlive it; Without uses one as a
	// temporary.
	class FPruner
	{
	public:
		FPruner(const FBFRefusals& InRefusals, const UBFProjectData* InProject) : Refusals(InRefusals), Project(InProject) {}

		std::shared_ptr<FBFSchemaObject> Prune(const std::shared_ptr<FBFSchemaObject>& Object) const
		{
			switch (Object->GetTypeId())
			{
			case project::StaticTypeId:
				return PruneProject(std::static_pointer_cast<project>(Object));
			case building::StaticTypeId:
			{
				auto Copy = std::make_shared<building>(static_cast<const building&>(*Object));
				PruneMap(Copy->KeyPlans, false);
				PruneVector(Copy->Levels, true);
				return Copy;
			}
			case keyPlan::StaticTypeId:
			{
				auto Copy = std::make_shared<keyPlan>(static_cast<const keyPlan&>(*Object));
				PruneMap(Copy->CanvasItems, true);
				return Copy;
			}
			case designOption::StaticTypeId:
			{
				auto Copy = std::make_shared<designOption>(static_cast<const designOption&>(*Object));
				PruneMap(Copy->AnnotationItems, true);
				Copy->Canvas = Take(Copy->Canvas, false);
				return Copy;
			}
			case designCanvas::StaticTypeId:
			{
				auto Copy = std::make_shared<designCanvas>(static_cast<const designCanvas&>(*Object));
				PruneMap(Copy->CanvasItems.Get<buildingPlacement>(), false);
				PruneMap(Copy->CanvasItems.Get<sitePlacement>(), false);
				return Copy;
			}
			case buildingPlacement::StaticTypeId:
			{
				auto Copy = std::make_shared<buildingPlacement>(static_cast<const buildingPlacement&>(*Object));
				PruneMap(Copy->AnnotationItems, true);
				return Copy;
			}
			case site::StaticTypeId:
			{
				auto Copy = std::make_shared<site>(static_cast<const site&>(*Object));
				Copy->Perimeter = Take(Copy->Perimeter, true);
				return Copy;
			}
			default:
				// Types without a case pass through uncopied, with all they contain.
				return Object;
			}
		}

	private:
		std::shared_ptr<project> PruneProject(const std::shared_ptr<project>& Object) const
		{
			auto Copy = std::make_shared<project>(*Object);
			PruneMap(Copy->BuildingDesigns, false);
			PruneVector(Copy->DesignOptions, false);
			// The project's applier takes a site it holds whole: one with a refused value is left
			// as the model holds it.
			if (Copy->Site != nullptr && Refusals.Records.Contains(Copy->Site->Id))
			{
				Copy->Site = nullptr;
			}
			else if (Copy->Site != nullptr && Refusals.Around.Contains(Copy->Site->Id))
			{
				// A held site is left out here too; a new one comes in without its refused parts:
				// a refused perimeter the project does not hold becomes null.
				Copy->Site = Holds(Copy->Site->Id) ? nullptr : Take(Copy->Site, false);
			}
			return Copy;
		}

		bool Holds(const FGuid& Id) const
		{
			// An object the project reports as a stub does not count as held, so a refused record
			// behind it is left out.
			return Project != nullptr && Project->FindObjectByGuid(Id) != nullptr && !Project->IsStubFromCrdt(Id);
		}

		// The model's own form of a record its applier takes the content of.
		template <typename SchemaType> std::shared_ptr<SchemaType> NativeForm(const FGuid& Id) const
		{
			if constexpr (std::is_same_v<SchemaType, polyline>)
			{
				// Project is used unchecked: Take calls this only after Holds returned true, which
				// requires a project.
				const UBFPolyLineData* Held = Project->FindObjectByGuid<UBFPolyLineData>(Id);
				return Held != nullptr ? Held->WriteCrdtObject() : nullptr;
			}
			else if constexpr (std::is_same_v<SchemaType, level>)
			{
				const UBFLevelData* Held = Project->FindObjectByGuid<UBFLevelData>(Id);
				return Held != nullptr ? Held->WriteCrdtObject() : nullptr;
			}
			else
			{
				(void)Id;
				return nullptr;
			}
		}

		// Null for a record left out. bContentTaken: the applier takes the content of one the model
		// holds.
		template <typename SchemaType>
		std::shared_ptr<SchemaType> Take(const std::shared_ptr<SchemaType>& Element, bool bContentTaken) const
		{
			if (Element == nullptr)
			{
				return Element;
			}
			const FGuid Id = Element->Id;
			if (Refusals.Records.Contains(Id))
			{
				if (!Holds(Id))
				{
					return nullptr;
				}
				if (bContentTaken)
				{
					if (std::shared_ptr<SchemaType> Native = NativeForm<SchemaType>(Id))
					{
						return Native;
					}
				}
				// A held record keeps its place: a null here would make PruneMap or PruneVector
				// drop it.
				return Element;
			}
			if (Refusals.Around.Contains(Id))
			{
				// Prune gives back the type it was given, so the downcast holds.
				return std::static_pointer_cast<SchemaType>(Prune(Element));
			}
			return Element;
		}

		template <typename SchemaType> void PruneMap(TBFSchemaObjectMap<SchemaType>& Map, bool bContentTaken) const
		{
			std::vector<FGuid> LeftOut;
			for (auto& [Key, Element] : Map.Objects)
			{
				Element = Take(Element, bContentTaken);
				if (Element == nullptr)
				{
					LeftOut.push_back(Key);
				}
			}
			// Removed in a second pass, since removing while the loop walks the map would disturb
			// the iteration.
			for (const FGuid& Key : LeftOut)
			{
				Map.Objects.Remove(Key);
			}
		}

		template <typename SchemaType> void PruneVector(std::vector<std::shared_ptr<SchemaType>>& Elements, bool bContentTaken) const
		{
			for (std::shared_ptr<SchemaType>& Element : Elements)
			{
				Element = Take(Element, bContentTaken);
			}
			std::erase(Elements, nullptr);
		}

		const FBFRefusals& Refusals;
		const UBFProjectData* Project;
	};
}

std::shared_ptr<FBFSchemaObject> BFRefusedRecords::Without(
	const std::shared_ptr<FBFSchemaObject>& Object, const FBFRefusals& Refusals, const UBFProjectData* Project)
{
	// Without refused records the incoming object itself is returned, not a copy. bWhole is not
	// looked at here.
	if (Object == nullptr || Refusals.Records.Num() == 0)
	{
		return Object;
	}
	return FPruner(Refusals, Project).Prune(Object);
}
