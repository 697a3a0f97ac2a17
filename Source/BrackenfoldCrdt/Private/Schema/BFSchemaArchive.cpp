/*
 * Gives the optional scalar visits one shared body: a writing archive sees a field only when the
 * value is set, and a reading archive sets or clears the value by whether the field is present. An
 * archive that is neither writing nor reading leaves the optional untouched.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"

namespace
{
	template <typename ValueType, typename VisitType>
	void VisitOptional(FBFSchemaArchive& Archive, std::string_view Name, std::optional<ValueType>& Value, VisitType Visit)
	{
		if (Archive.IsWriting())
		{
			if (Value.has_value())
			{
				(Archive.*Visit)(Name, *Value);
			}
		}
		else if (Archive.IsReading())
		{
			if (Archive.HasField(Name))
			{
				// The visit needs a plain value to fill, so the field is read into a
				// default-constructed one and moved over whatever the optional held.
				ValueType Read{};
				(Archive.*Visit)(Name, Read);
				Value = std::move(Read);
			}
			else
			{
				Value.reset();
			}
		}
	}
}

void FBFSchemaArchive::ReportReadIssue(std::string_view, EBFSchemaReadIssue, std::string_view)
{
}

void FBFSchemaArchive::VisitOptionalInt(std::string_view Name, std::optional<int32>& Value)
{
	VisitOptional(*this, Name, Value, &FBFSchemaArchive::VisitInt);
}

void FBFSchemaArchive::VisitOptionalFloat(std::string_view Name, std::optional<float>& Value)
{
	VisitOptional(*this, Name, Value, &FBFSchemaArchive::VisitFloat);
}

void FBFSchemaArchive::VisitOptionalString(std::string_view Name, std::optional<std::string>& Value)
{
	VisitOptional(*this, Name, Value, &FBFSchemaArchive::VisitString);
}

void FBFSchemaArchive::VisitOptionalGuid(std::string_view Name, std::optional<FGuid>& Value)
{
	VisitOptional(*this, Name, Value, &FBFSchemaArchive::VisitGuid);
}
