// What the page's unfit values refuse of the record an applier takes: the record itself, when a
// refused value lies in it or in a part of it that is no record of its own (a polyline's nodes, a
// design option's canvas), or records below it. The applier leaves a refused record below out when
// it is new, and takes it as the model holds it otherwise, so that the rest of the page's change is
// applied. A value taken clamped refuses nothing. Both kinds go back to the document: the nearest
// data object around each value is written again.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <memory>
#include <vector>

struct FBFCrdtRecordReport;
class UBFProjectData;

struct FBFRefusals
{
	// Nothing of the applied record is taken.
	bool bWhole = false;
	// The refused records below it, and the records that lie between it and them.
	TSet<FGuid> Records;
	TSet<FGuid> Around;
	// Of every refused or clamped value, the records around it from the innermost out to the
	// applied one.
	std::vector<std::vector<FGuid>> WrittenBack;
};

namespace BFRefusedRecords
{
// The refusals of the values in or below the applied record; none without a report.
FBFRefusals Find(const FBFCrdtRecordReport* Report, const FGuid& Applied);

// The record as its applier takes it: itself when nothing below it is refused, else a copy down to
// each refused record, which is left out when Project does not hold it (always without a project,
// as for a project being built) and else kept, as the model's own form where the applier takes
// the record's content (a polyline, a level) or as it stands where it takes only new ones.
std::shared_ptr<FBFSchemaObject> Without(
	const std::shared_ptr<FBFSchemaObject>& Object, const FBFRefusals& Refusals, const UBFProjectData* Project);
}
