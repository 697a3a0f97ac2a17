// What the shared document's reader found unfit, told by record: the innermost record (an object
// with an id) each value lies in, and what the incoming phase makes of it. A value in a record the
// application mirrors is taken clamped (a number beyond its field's range), or refused (every other
// unfit value, a record without a field it cannot stand without, or of a type no schema names);
// what a page may leave out, and the page's own parts the application does not take, are ignored.
#pragma once

#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaReadReport.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class EBFIncomingIssue : uint8
{
	Ignored,
	Clamped,
	Refused,
};

struct FBFCrdtRecordIssue
{
	// Its path from the object read.
	FBFSchemaReadIssue Issue;
	// A record of unknown type is named by its stored type and its own "_id".
	std::string RecordType;
	FGuid RecordId;
	// The value's path inside the record.
	std::string Field;
	// Every record around the value, innermost first, with their type names.
	std::vector<FGuid> Enclosing;
	std::vector<std::string> EnclosingTypes;
	// The reader took the number clamped into range instead of leaving it out.
	bool bClamped = false;
	// A missing field the record cannot stand without.
	bool bRequired = false;

	EBFIncomingIssue Classify() const;
	bool LiesIn(const FGuid& Record) const;
	// Where in Enclosing the record lies that a refused value keeps out: the innermost one an
	// applier takes or leaves whole (a polyline for its nodes and assembly, a design option for its
	// canvas), or one of a type no schema names; the outermost when there is none.
	std::size_t RefusedRecordIndex() const;
	// The stderr line, without its line end, e.g.
	// "BrackenfoldCrdt: refused from the page: node <id>: coords: number out of range"; Source
	// names where the record came from.
	std::string FormatLine(std::string_view Source = "the page") const;
};

struct FBFCrdtRecordReport
{
	std::vector<FBFCrdtRecordIssue> Issues;
};
