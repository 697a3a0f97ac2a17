// What a reader met that did not fit the schema. Reading outside input (the clipboard, the page's
// document) never fails as a whole: every unfit value falls back to its default and is listed here,
// named by its path from the object read ("appState.cameraViews.fov", "nodes[2].coords").
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

enum class EBFSchemaReadIssue : uint8
{
	// A value the writers always store is absent.
	MissingField,
	// Stored, but as another kind (a string where a number belongs, an array where an object does).
	WrongKind,
	// A vector or quaternion with another number of components.
	WrongLength,
	// Text that is no GUID.
	InvalidGuid,
	// An enumeration string that names no value of its table.
	UnknownEnumValue,
	// A number beyond the range of the field's type.
	NumberOutOfRange,
	// A nested object without a "_type" string.
	MissingType,
	// A "_type" that names no schema type.
	UnknownType,
	// An object of a type the field cannot hold.
	UnexpectedType,
	// A parameter map key that names no structural parameter.
	UnknownParameter,
	// A nested object that carries the "_id" of an object it lies inside.
	CycleById,
	// A nested JSON object that is one of the objects it lies inside.
	CycleByReference,
	// Objects nested deeper than a reader follows.
	TooDeep,
	// No object to read at all.
	NotAnObject,
};

const char* LexToString(EBFSchemaReadIssue Issue);

struct FBFSchemaReadIssue
{
	std::string Path;
	EBFSchemaReadIssue Kind = EBFSchemaReadIssue::MissingField;
	// The offending text where there is one (the enum string, the type name).
	std::string Detail;
};

// Appends one step of a read path: ".Name", then "[Index]" for an element and ".Key" for an entry
// (no leading dot on an empty path).
void AppendSchemaReadPath(std::string& Path, std::string_view Name, int32 Index, std::string_view Key);

struct FBFSchemaReadReport
{
	std::vector<FBFSchemaReadIssue> Issues;

	bool IsClean() const { return Issues.empty(); }
	bool Contains(EBFSchemaReadIssue Kind) const;
	bool Contains(EBFSchemaReadIssue Kind, const std::string& Path) const;
	// One line per issue: "<path>: <kind>[ (<detail>)]".
	std::string ToString() const;
};
