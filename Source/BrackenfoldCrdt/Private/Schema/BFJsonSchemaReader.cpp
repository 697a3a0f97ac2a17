/*
 * Fills schema objects from a JSON tree by acting as the visitor to which an object's VisitFields
 * passes its field names and members. A visit looks the name up in the current JSON object, checks
 * the kind, sets the member and reports what does not fit, so one bad field does not stop the
 * rest. Nested objects go through ReadNested, which creates them by type name and visits them with
 * a child reader. Readers share the report and two stacks, of the open JSON objects and their ids,
 * which constructors push and destructors pop; the chain of parents gives an issue its path.
 */
#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaReader.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonValue.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"

#include <algorithm>
#include <limits>

namespace
{
	bool IsOfType(const std::shared_ptr<FJsonValue>& Element, EJson Type)
	{
		return Element && Element->GetType() == Type;
	}

	bool TypeNamesEqual(std::string_view A, std::string_view B)
	{
		return FStringUtils::Equals(A, B, ESearchCase::IgnoreCase);
	}

	// Room for the text of one string value at a time, kept between reads.
	std::string& ScratchText()
	{
		// StoredId and VisitGuid fill this same buffer, one per thread, so its text has to be used
		// up before the next call that writes to it.
		thread_local std::string Text;
		return Text;
	}

	FGuid StoredId(const FJsonObject* Object)
	{
		FGuid Id;
		const std::shared_ptr<FJsonValue> Stored = Object != nullptr ? Object->GetField("_id", EJson::String) : nullptr;
		std::string& Text = ScratchText();
		if (Stored && Stored->TryGetString(Text))
		{
			FGuid::Parse(Text, Id);
		}
		// Without a readable "_id" this is the default id; ReadNested compares valid ids only, so
		// objects lacking one are not taken for each other.
		return Id;
	}

	const FJsonObject* ObjectOf(const FJsonValue& Value)
	{
		std::shared_ptr<FJsonObject> Object;
		// The local shared pointer ends here, so the raw pointer relies on Value holding the
		// object; callers keep Value alive while they use it.
		return Value.GetType() == EJson::Object && Value.TryGetObject(Object) ? Object.get() : nullptr;
	}

	// Numbers are stored as doubles; a float field holds the nearest 32-bit value.
	float NarrowToFloat(double Value, bool& bOutOfRange)
	{
		constexpr double Largest = std::numeric_limits<float>::max();
		bOutOfRange = Value > Largest || Value < -Largest;
		// Clamped before the cast, because casting a double beyond the range of float is
		// undefined. 1e39 comes out as about 3.4e38 with bOutOfRange set.
		return static_cast<float>(std::clamp(Value, -Largest, Largest));
	}

	int32 TruncateToInt(double Value, bool& bOutOfRange)
	{
		// The limits lie one beyond those of int32 because the fraction is dropped: 2147483647.9
		// is in range and gives 2147483647, while 2147483648.0 is out. Testing for "not inside"
		// also flags NaN, for which both comparisons are false.
		bOutOfRange = !(Value > -2147483649.0 && Value < 2147483648.0);
		return FJsonValue::TruncateToInteger<int32>(Value);
	}

	// The components of a stored vector: an array of exactly Count numbers, each narrowed to float
	// precision. Returns the issue when the value has another shape.
	template <int32 Count>
	bool ReadComponents(const FJsonValue& Value, double (&Out)[Count], EBFSchemaReadIssue& OutIssue)
	{
		if (Value.GetType() != EJson::Array)
		{
			OutIssue = EBFSchemaReadIssue::WrongKind;
			return false;
		}
		const FJsonValueArrayType& Elements = Value.AsArray();
		if (Elements.size() != static_cast<std::size_t>(Count))
		{
			OutIssue = EBFSchemaReadIssue::WrongLength;
			return false;
		}
		// A bad element leaves Out partly written. The ReadVector overloads copy it only on
		// success, so a vector member is replaced whole or keeps its old value.
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (!Elements[Index] || Elements[Index]->GetType() != EJson::Number)
			{
				OutIssue = EBFSchemaReadIssue::WrongKind;
				return false;
			}
			bool bOutOfRange = false;
			Out[Index] = NarrowToFloat(Elements[Index]->AsNumber(), bOutOfRange);
			if (bOutOfRange)
			{
				OutIssue = EBFSchemaReadIssue::NumberOutOfRange;
				return false;
			}
		}
		return true;
	}

	bool ReadVector(const FJsonValue& Value, FVector2D& Out, EBFSchemaReadIssue& OutIssue)
	{
		// The array's size sets Count, so this overload accepts two numbers, neither fewer nor
		// more; the ones below accept three and four.
		double C[2];
		if (!ReadComponents(Value, C, OutIssue))
		{
			return false;
		}
		Out = FVector2D(C[0], C[1]);
		return true;
	}

	bool ReadVector(const FJsonValue& Value, FVector& Out, EBFSchemaReadIssue& OutIssue)
	{
		double C[3];
		if (!ReadComponents(Value, C, OutIssue))
		{
			return false;
		}
		Out = FVector(C[0], C[1], C[2]);
		return true;
	}

	bool ReadVector(const FJsonValue& Value, FQuat& Out, EBFSchemaReadIssue& OutIssue)
	{
		double C[4];
		if (!ReadComponents(Value, C, OutIssue))
		{
			return false;
		}
		// The stored order is X, Y, Z, W, the same in which the JSON writer puts them.
		Out = FQuat(C[0], C[1], C[2], C[3]);
		return true;
	}
}

// The outermost reader owns the shared state in OwnShared; nested readers refer to that one
// through their Shared reference.
FBFJsonSchemaReader::FBFJsonSchemaReader(std::shared_ptr<FJsonObject> InJson, FBFSchemaReadReport* OutReport)
	: Json(std::move(InJson)), Shared(OwnShared)
{
	// Set before the check for null, whose report would otherwise go nowhere.
	Shared.Report = OutReport;
	if (!Json)
	{
		Report(FPlace{}, EBFSchemaReadIssue::NotAnObject);
	}
	// Pushed even when Json is null, because the destructor pops one entry from each stack without
	// asking. A reader without Json stays usable and finds every field missing.
	Shared.Objects.push_back(Json.get());
	Shared.Ids.push_back(StoredId(Json.get()));
}

// Keeps a reference to the shared state and a pointer to the parent, so it must not outlive the
// reader that made it; ReadNested holds it as a local variable. The id is passed in because the
// cycle check has already read it.
FBFJsonSchemaReader::FBFJsonSchemaReader(std::shared_ptr<FJsonObject> InJson, const FGuid& InId, FShared& InShared,
	const FBFJsonSchemaReader* InParent, FPlace InPlace)
	: Json(std::move(InJson)), Shared(InShared), Parent(InParent), Place(InPlace)
{
	Shared.Objects.push_back(Json.get());
	Shared.Ids.push_back(InId);
}

FBFJsonSchemaReader::~FBFJsonSchemaReader()
{
	// Removes the last entry, whichever reader pushed it, so readers have to end in the reverse
	// order of their creation.
	Shared.Objects.pop_back();
	Shared.Ids.pop_back();
}

std::string FBFJsonSchemaReader::StoredTypeName(const FJsonObject& Object)
{
	std::string TypeName;
	if (const std::shared_ptr<FJsonValue> Stored = Object.GetField("_type", EJson::String))
	{
		Stored->TryGetString(TypeName);
	}
	// Empty when "_type" is missing or not a string; ReadNested then reports MissingType if it is
	// asked to create an object of that name.
	return TypeName;
}

bool FBFJsonSchemaReader::HasField(std::string_view Name) const
{
	return Json && Json->HasField(Name);
}

std::shared_ptr<FJsonValue> FBFJsonSchemaReader::StoredValue(std::string_view Name) const
{
	return Json ? Json->TryGetField(Name) : nullptr;
}

// Reports a missing field or a wrong kind itself, so a caller that gets null only has to choose
// what the member becomes.
std::shared_ptr<FJsonValue> FBFJsonSchemaReader::StoredValueOfKind(std::string_view Name, EJson Kind) const
{
	const std::shared_ptr<FJsonValue> Stored = StoredValue(Name);
	if (!Stored || Stored->GetType() != Kind)
	{
		Report(FPlace{Name}, Stored ? EBFSchemaReadIssue::WrongKind : EBFSchemaReadIssue::MissingField);
		return nullptr;
	}
	return Stored;
}

const FJsonValueArrayType* FBFJsonSchemaReader::StoredArray(std::string_view Name) const
{
	// The array stays owned by Json, which outlives every visit.
	const std::shared_ptr<FJsonValue> Stored = StoredValueOfKind(Name, EJson::Array);
	return Stored ? &Stored->AsArray() : nullptr;
}

void FBFJsonSchemaReader::ReportReadIssue(std::string_view Name, EBFSchemaReadIssue Issue, std::string_view Detail)
{
	Report(FPlace{Name}, Issue, Detail);
}

// Recurses to the outermost reader first, so the path grows from the root inwards. The outermost
// has no parent and adds nothing: for field "Scale" in element 2 of "Items", the nested reader
// adds "Items" with index 2 and Report then adds "Scale".
void FBFJsonSchemaReader::AppendPath(std::string& Out) const
{
	if (Parent != nullptr)
	{
		Parent->AppendPath(Out);
		AppendSchemaReadPath(Out, Place.Name, Place.Index, Place.Key);
	}
}

void FBFJsonSchemaReader::Report(FPlace Where, EBFSchemaReadIssue Issue, std::string_view Detail) const
{
	// Leaves before any path is built, so reading without a report costs no string work here.
	if (Shared.Report == nullptr)
	{
		return;
	}
	FBFSchemaReadIssue Entry;
	AppendPath(Entry.Path);
	AppendSchemaReadPath(Entry.Path, Where.Name, Where.Index, Where.Key);
	Entry.Kind = Issue;
	Entry.Detail = std::string(Detail);
	Shared.Report->Issues.push_back(std::move(Entry));
}

std::shared_ptr<FBFSchemaObject> FBFJsonSchemaReader::ReadNested(
	FPlace Where, const std::shared_ptr<FJsonObject>& Object, std::string_view TypeName)
{
	// Objects includes the outermost one, so no more than MaxObjectDepth are open at a time. This
	// limits the recursion that runs through VisitFields and back into this method.
	if (static_cast<int32>(Shared.Objects.size()) >= MaxObjectDepth)
	{
		Report(Where, EBFSchemaReadIssue::TooDeep);
		return nullptr;
	}
	// Compares addresses, to stop at a JSON object that contains itself through shared pointers.
	// Only objects still open are on the stack, so one object shared by two sibling fields is
	// simply read twice.
	if (std::find(Shared.Objects.begin(), Shared.Objects.end(), Object.get()) != Shared.Objects.end())
	{
		Report(Where, EBFSchemaReadIssue::CycleByReference);
		return nullptr;
	}
	const FGuid Id = StoredId(Object.get());
	// Catches what the address check cannot: a separate JSON object with the id of one that
	// encloses it.
	if (Id.IsValid() && std::find(Shared.Ids.begin(), Shared.Ids.end(), Id) != Shared.Ids.end())
	{
		Report(Where, EBFSchemaReadIssue::CycleById, Id.ToString());
		return nullptr;
	}
	std::shared_ptr<FBFSchemaObject> Read = BFSchema::CreateObjectByTypeName(TypeName);
	if (!Read)
	{
		// TypeName goes along as the detail, so an unknown type can be told from the report.
		Report(Where, TypeName.empty() ? EBFSchemaReadIssue::MissingType : EBFSchemaReadIssue::UnknownType, TypeName);
		return nullptr;
	}
	// Where is the place of Object within this reader, which makes issues found deeper down carry
	// the full path. Nested ends with this method and so takes its entries off the stacks again.
	FBFJsonSchemaReader Nested(Object, Id, Shared, this, Where);
	Read->VisitFields(Nested);
	return Read;
}

void FBFJsonSchemaReader::VisitInt(std::string_view Name, int32& Value)
{
	// Reset first, so a missing field or a wrong kind leaves 0 instead of an older value.
	Value = 0;
	if (const std::shared_ptr<FJsonValue> Stored = StoredValueOfKind(Name, EJson::Number))
	{
		bool bOutOfRange = false;
		Value = TruncateToInt(Stored->AsNumber(), bOutOfRange);
		if (bOutOfRange)
		{
			Report(FPlace{Name}, EBFSchemaReadIssue::NumberOutOfRange);
		}
	}
}

void FBFJsonSchemaReader::VisitFloat(std::string_view Name, float& Value)
{
	Value = 0.0f;
	if (const std::shared_ptr<FJsonValue> Stored = StoredValueOfKind(Name, EJson::Number))
	{
		bool bOutOfRange = false;
		// A number out of range is reported, yet the member still gets the nearest limit.
		Value = NarrowToFloat(Stored->AsNumber(), bOutOfRange);
		if (bOutOfRange)
		{
			Report(FPlace{Name}, EBFSchemaReadIssue::NumberOutOfRange);
		}
	}
}

void FBFJsonSchemaReader::VisitBool(std::string_view Name, bool& Value)
{
	Value = false;
	if (const std::shared_ptr<FJsonValue> Stored = StoredValueOfKind(Name, EJson::Boolean))
	{
		Value = Stored->AsBool();
	}
}

void FBFJsonSchemaReader::VisitString(std::string_view Name, std::string& Value)
{
	Value.clear();
	if (const std::shared_ptr<FJsonValue> Stored = StoredValueOfKind(Name, EJson::String))
	{
		Stored->TryGetString(Value);
	}
}

void FBFJsonSchemaReader::VisitGuid(std::string_view Name, FGuid& Value)
{
	// A missing field or another kind resets the member to the default id, whereas text that is no
	// GUID leaves it alone.
	const std::shared_ptr<FJsonValue> Stored = StoredValueOfKind(Name, EJson::String);
	if (!Stored)
	{
		Value = FGuid();
		return;
	}
	std::string& Text = ScratchText();
	Stored->TryGetString(Text);
	// Parsed into a local, so a failed parse cannot touch the member.
	FGuid Parsed;
	if (FGuid::Parse(Text, Parsed))
	{
		Value = Parsed;
	}
	else
	{
		// The member keeps what it held (for "_id", the factory's fresh placeholder).
		Report(FPlace{Name}, EBFSchemaReadIssue::InvalidGuid, Text);
	}
}

void FBFJsonSchemaReader::VisitVector2D(std::string_view Name, FVector2D& Value)
{
	const std::shared_ptr<FJsonValue> Stored = StoredValue(Name);
	// Serves for the missing field; ReadVector overwrites it with the real cause when the stored
	// value does not fit. In that second case the member keeps its old value, while a missing
	// field sets it to zero.
	EBFSchemaReadIssue Issue = EBFSchemaReadIssue::MissingField;
	if (!Stored)
	{
		Value = FVector2D(0.0, 0.0);
		Report(FPlace{Name}, Issue);
	}
	else if (!ReadVector(*Stored, Value, Issue))
	{
		Report(FPlace{Name}, Issue);
	}
}

void FBFJsonSchemaReader::VisitVector(std::string_view Name, FVector& Value)
{
	const std::shared_ptr<FJsonValue> Stored = StoredValue(Name);
	EBFSchemaReadIssue Issue = EBFSchemaReadIssue::MissingField;
	if (!Stored)
	{
		Value = FVector(0.0, 0.0, 0.0);
		Report(FPlace{Name}, Issue);
	}
	else if (!ReadVector(*Stored, Value, Issue))
	{
		Report(FPlace{Name}, Issue);
	}
}

void FBFJsonSchemaReader::VisitQuat(std::string_view Name, FQuat& Value)
{
	const std::shared_ptr<FJsonValue> Stored = StoredValue(Name);
	EBFSchemaReadIssue Issue = EBFSchemaReadIssue::MissingField;
	if (!Stored)
	{
		// The default is the identity rotation, not four zeros.
		Value = FQuat(0.0, 0.0, 0.0, 1.0);
		Report(FPlace{Name}, Issue);
	}
	else if (!ReadVector(*Stored, Value, Issue))
	{
		Report(FPlace{Name}, Issue);
	}
}

void FBFJsonSchemaReader::VisitIntArray(std::string_view Name, std::vector<int32>& Value)
{
	Value.clear();
	const FJsonValueArrayType* Elements = StoredArray(Name);
	// Elements is null when the field is missing or no array, which StoredArray has already
	// reported; the member then stays empty.
	for (std::size_t Index = 0; Elements != nullptr && Index < Elements->size(); ++Index)
	{
		const std::shared_ptr<FJsonValue>& Element = (*Elements)[Index];
		bool bOutOfRange = false;
		// A bad element still takes its place, so positions match the stored array: [1, "x", 3]
		// gives 1, 0, 3 and an issue at index 1.
		Value.push_back(IsOfType(Element, EJson::Number) ? TruncateToInt(Element->AsNumber(), bOutOfRange) : 0);
		if (!IsOfType(Element, EJson::Number) || bOutOfRange)
		{
			// bOutOfRange stays false for an element that is no number, so it tells the two causes
			// apart.
			Report(FPlace{Name, static_cast<int32>(Index)},
				bOutOfRange ? EBFSchemaReadIssue::NumberOutOfRange : EBFSchemaReadIssue::WrongKind);
		}
	}
}

void FBFJsonSchemaReader::VisitFloatArray(std::string_view Name, std::vector<float>& Value)
{
	Value.clear();
	const FJsonValueArrayType* Elements = StoredArray(Name);
	for (std::size_t Index = 0; Elements != nullptr && Index < Elements->size(); ++Index)
	{
		const std::shared_ptr<FJsonValue>& Element = (*Elements)[Index];
		bool bOutOfRange = false;
		// As with integers, positions are kept: 0 stands for an element that is no number, the
		// nearest limit for one out of range.
		Value.push_back(IsOfType(Element, EJson::Number) ? NarrowToFloat(Element->AsNumber(), bOutOfRange) : 0.0f);
		if (!IsOfType(Element, EJson::Number) || bOutOfRange)
		{
			Report(FPlace{Name, static_cast<int32>(Index)},
				bOutOfRange ? EBFSchemaReadIssue::NumberOutOfRange : EBFSchemaReadIssue::WrongKind);
		}
	}
}

void FBFJsonSchemaReader::VisitBoolArray(std::string_view Name, std::vector<bool>& Value)
{
	Value.clear();
	const FJsonValueArrayType* Elements = StoredArray(Name);
	for (std::size_t Index = 0; Elements != nullptr && Index < Elements->size(); ++Index)
	{
		const std::shared_ptr<FJsonValue>& Element = (*Elements)[Index];
		// An element of another kind counts as false and keeps its place.
		Value.push_back(IsOfType(Element, EJson::Boolean) && Element->AsBool());
		if (!IsOfType(Element, EJson::Boolean))
		{
			Report(FPlace{Name, static_cast<int32>(Index)}, EBFSchemaReadIssue::WrongKind);
		}
	}
}

void FBFJsonSchemaReader::VisitStringArray(std::string_view Name, std::vector<std::string>& Value)
{
	Value.clear();
	const FJsonValueArrayType* Elements = StoredArray(Name);
	for (std::size_t Index = 0; Elements != nullptr && Index < Elements->size(); ++Index)
	{
		const std::shared_ptr<FJsonValue>& Element = (*Elements)[Index];
		// Numbers and booleans count in their text form; anything else ends the array.
		std::string Text;
		if (!Element || !(IsOfType(Element, EJson::String) || IsOfType(Element, EJson::Number)
							 || IsOfType(Element, EJson::Boolean))
			|| !Element->TryGetString(Text))
		{
			Report(FPlace{Name, static_cast<int32>(Index)}, EBFSchemaReadIssue::WrongKind);
			// Elements already read are kept and later ones are not looked at: ["a", null, "b"]
			// gives just "a" and one issue, at index 1.
			break;
		}
		Value.push_back(std::move(Text));
	}
}

void FBFJsonSchemaReader::VisitGuidArray(std::string_view Name, std::vector<FGuid>& Value)
{
	Value.clear();
	const FJsonValueArrayType* Elements = StoredArray(Name);
	for (std::size_t Index = 0; Elements != nullptr && Index < Elements->size(); ++Index)
	{
		const std::shared_ptr<FJsonValue>& Element = (*Elements)[Index];
		FGuid Parsed;
		if (!IsOfType(Element, EJson::String))
		{
			Report(FPlace{Name, static_cast<int32>(Index)}, EBFSchemaReadIssue::WrongKind);
		}
		else if (!FGuid::Parse(Element->AsString(), Parsed))
		{
			Report(FPlace{Name, static_cast<int32>(Index)}, EBFSchemaReadIssue::InvalidGuid, Element->AsString());
		}
		// Added after an issue as well, so the ids stay at their stored positions; an element that
		// is no string gives a default id.
		Value.push_back(Parsed);
	}
}

namespace
{
	// Leaves out elements that do not fit instead of holding their place, so later ones move up: a
	// good, a bad and a good vector give two entries. ReportElement still gets the stored index,
	// here 1. Elements may be null, which gives an empty result.
	template <typename VectorType, typename ReportType>
	void ReadVectorArray(const FJsonValueArrayType* Elements, std::vector<VectorType>& Value, ReportType&& ReportElement)
	{
		Value.clear();
		for (std::size_t Index = 0; Elements != nullptr && Index < Elements->size(); ++Index)
		{
			const std::shared_ptr<FJsonValue>& Element = (*Elements)[Index];
			VectorType Read;
			// Stands for a null element, on which ReadVector is not called; otherwise ReadVector
			// sets the cause.
			EBFSchemaReadIssue Issue = EBFSchemaReadIssue::WrongKind;
			if (Element && ReadVector(*Element, Read, Issue))
			{
				Value.push_back(Read);
			}
			else
			{
				ReportElement(static_cast<int32>(Index), Issue);
			}
		}
	}
}

void FBFJsonSchemaReader::VisitVector2DArray(std::string_view Name, std::vector<FVector2D>& Value)
{
	ReadVectorArray(StoredArray(Name), Value,
		[&](int32 Index, EBFSchemaReadIssue Issue) { Report(FPlace{Name, Index}, Issue); });
}

void FBFJsonSchemaReader::VisitVectorArray(std::string_view Name, std::vector<FVector>& Value)
{
	ReadVectorArray(StoredArray(Name), Value,
		[&](int32 Index, EBFSchemaReadIssue Issue) { Report(FPlace{Name, Index}, Issue); });
}

void FBFJsonSchemaReader::VisitQuatArray(std::string_view Name, std::vector<FQuat>& Value)
{
	ReadVectorArray(StoredArray(Name), Value,
		[&](int32 Index, EBFSchemaReadIssue Issue) { Report(FPlace{Name, Index}, Issue); });
}

namespace
{
	// Target from "_weakTarget" (kept when missing or not a GUID) and Type from "_weakType".
	template <typename ReportType>
	void ReadWeakReference(const FJsonObject& Object, FBFSchemaWeakRef& Value, ReportType&& ReportIssue)
	{
		std::string Text;
		if (!Object.HasTypedField("_weakTarget", EJson::String))
		{
			// The key may be there with another kind of value, so HasField tells a wrong kind from
			// a missing field.
			ReportIssue("_weakTarget",
				Object.HasField("_weakTarget") ? EBFSchemaReadIssue::WrongKind : EBFSchemaReadIssue::MissingField, "");
		}
		else if (Object.TryGetStringField("_weakTarget", Text))
		{
			FGuid Parsed;
			if (FGuid::Parse(Text, Parsed))
			{
				Value.Target = Parsed;
			}
			else
			{
				ReportIssue("_weakTarget", EBFSchemaReadIssue::InvalidGuid, Text);
			}
		}
		// Unlike Target, Type does not keep an earlier value: it is empty unless a string is
		// stored.
		Value.Type.clear();
		if (Object.HasTypedField("_weakType", EJson::String))
		{
			Object.TryGetStringField("_weakType", Value.Type);
		}
		else
		{
			ReportIssue("_weakType",
				Object.HasField("_weakType") ? EBFSchemaReadIssue::WrongKind : EBFSchemaReadIssue::MissingField, "");
		}
	}
}

void FBFJsonSchemaReader::VisitWeakReference(std::string_view Name, FBFSchemaWeakRef& Value)
{
	const std::shared_ptr<FJsonValue> Stored = StoredValue(Name);
	// Object is a raw pointer into what Stored holds, so Stored has to stay in scope until the
	// reference is read.
	const FJsonObject* Object = Stored ? ObjectOf(*Stored) : nullptr;
	if (Object == nullptr)
	{
		// A reference that is not stored is unset.
		Value = FBFSchemaWeakRef();
		if (Stored)
		{
			Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		}
		return;
	}
	// Adds the inner key to the place, so the path ends at "_weakTarget" or "_weakType" and not at
	// the reference as a whole; INDEX_NONE means there is no array index.
	ReadWeakReference(*Object, Value,
		[&](std::string_view Key, EBFSchemaReadIssue Issue, std::string_view Detail)
		{ Report(FPlace{Name, INDEX_NONE, Key}, Issue, Detail); });
}

void FBFJsonSchemaReader::VisitWeakReferenceArray(std::string_view Name, std::vector<FBFSchemaWeakRef>& Value)
{
	Value.clear();
	const FJsonValueArrayType* Elements = StoredArray(Name);
	for (std::size_t Index = 0; Elements != nullptr && Index < Elements->size(); ++Index)
	{
		const std::shared_ptr<FJsonValue>& Element = (*Elements)[Index];
		const FJsonObject* Object = Element ? ObjectOf(*Element) : nullptr;
		if (Object == nullptr)
		{
			Report(FPlace{Name, static_cast<int32>(Index)}, EBFSchemaReadIssue::WrongKind);
			// Skipped without a placeholder, so later references move up while reported indices
			// remain the stored ones.
			continue;
		}
		// Starts fresh for each element, so a target that cannot be read stays at its default and
		// does not carry over from the element before.
		FBFSchemaWeakRef Read;
		ReadWeakReference(*Object, Read,
			[&](std::string_view Key, EBFSchemaReadIssue Issue, std::string_view Detail)
			{ Report(FPlace{Name, static_cast<int32>(Index), Key}, Issue, Detail); });
		Value.push_back(std::move(Read));
	}
}

void FBFJsonSchemaReader::VisitObject(std::string_view Name, std::shared_ptr<FBFSchemaObject>& Value,
	bool bExplicitType, bool bRequireType, std::string_view TypeName)
{
	const std::shared_ptr<FJsonValue> Stored = StoredValue(Name);
	std::shared_ptr<FJsonObject> Object;
	if (!Stored || Stored->GetType() != EJson::Object || !Stored->TryGetObject(Object) || !Object)
	{
		// An absent object is an empty field; anything else stored there is reported.
		Value.reset();
		if (Stored)
		{
			Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		}
		return;
	}
	const std::string StoredType = StoredTypeName(*Object);
	// On a mismatch Value is neither changed nor reported, so visiting one alternative does not
	// wipe what another has read from the same field.
	if (bExplicitType && bRequireType && !TypeNamesEqual(StoredType, TypeName))
	{
		// Another alternative of the variant holds it.
		return;
	}
	// An explicit type wins over the stored one, which matters when bRequireType is false and the
	// two may differ. ReadNested reports its own failures, and Value is then null.
	Value = ReadNested(FPlace{Name}, Object, bExplicitType ? TypeName : std::string_view(StoredType));
}

void FBFJsonSchemaReader::VisitObjectArray(
	std::string_view Name, FBFSchemaObjectArray& Value, bool bFilterType, std::string_view TypeName)
{
	Value.clear();
	const FJsonValueArrayType* Elements = StoredArray(Name);
	if (Elements == nullptr)
	{
		return;
	}
	Value.reserve(Elements->size());
	for (std::size_t Index = 0; Index < Elements->size(); ++Index)
	{
		const std::shared_ptr<FJsonValue>& Element = (*Elements)[Index];
		const FPlace Where{Name, static_cast<int32>(Index)};
		std::shared_ptr<FJsonObject> Object;
		if (!IsOfType(Element, EJson::Object) || !Element->TryGetObject(Object) || !Object)
		{
			Report(Where, EBFSchemaReadIssue::WrongKind);
			continue;
		}
		const std::string StoredType = StoredTypeName(*Object);
		if (bFilterType && !TypeNamesEqual(StoredType, TypeName))
		{
			// Passed over without a report: a filter picks its own type out of an array that may
			// hold others.
			continue;
		}
		// An object that could not be read is dropped, so the array holds no null entries and may
		// be shorter than the stored one.
		if (std::shared_ptr<FBFSchemaObject> Read = ReadNested(Where, Object, StoredType))
		{
			Value.push_back(std::move(Read));
		}
	}
}

void FBFJsonSchemaReader::VisitObjectMap(std::string_view Name, FBFSchemaObjectMap& Value)
{
	// An empty type name switches the filter off.
	VisitTypedObjectMap(Name, Value, std::string_view());
}

void FBFJsonSchemaReader::VisitTypedObjectMap(std::string_view Name, FBFSchemaObjectMap& Value, std::string_view TypeName)
{
	// Value is not cleared here, unlike in the array visits, so entries add to what the map
	// already holds.
	const std::shared_ptr<FJsonValue> Stored = StoredValue(Name);
	if (!Stored)
	{
		return;
	}
	std::shared_ptr<FJsonObject> Entries;
	if (Stored->GetType() != EJson::Object || !Stored->TryGetObject(Entries) || !Entries)
	{
		Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		return;
	}
	const bool bFilterType = !TypeName.empty();
	for (const FJsonObjectField& Entry : Entries->Values())
	{
		const FPlace Where{Name, INDEX_NONE, Entry.Key};
		std::shared_ptr<FJsonObject> Object;
		if (!IsOfType(Entry.Value, EJson::Object) || !Entry.Value->TryGetObject(Object) || !Object)
		{
			// A typed visit stays silent about entries it cannot match; the untyped one reports
			// them.
			if (!bFilterType)
			{
				Report(Where, EBFSchemaReadIssue::WrongKind);
			}
			continue;
		}
		const std::string StoredType = StoredTypeName(*Object);
		if (bFilterType && !TypeNamesEqual(StoredType, TypeName))
		{
			continue;
		}
		std::shared_ptr<FBFSchemaObject> Read = ReadNested(Where, Object, StoredType);
		// Read is passed without a move, because its type name is still needed if the map refuses
		// it. The stored key serves for the path alone; the map gets just the object.
		if (Read && !Value.Add(Read))
		{
			Report(Where, EBFSchemaReadIssue::UnexpectedType, Read->GetTypeName());
		}
	}
}

void FBFJsonSchemaReader::VisitParameterMap(std::string_view Name, FBFSchemaParameterMap& Value)
{
	Value.Empty();
	const std::shared_ptr<FJsonValue> Stored = StoredValue(Name);
	if (!Stored)
	{
		return;
	}
	std::shared_ptr<FJsonObject> Entries;
	if (Stored->GetType() != EJson::Object || !Stored->TryGetObject(Entries) || !Entries)
	{
		Report(FPlace{Name}, EBFSchemaReadIssue::WrongKind);
		return;
	}
	for (const FJsonObjectField& Entry : Entries->Values())
	{
		const FPlace Where{Name, INDEX_NONE, Entry.Key};
		// Checked before the key is converted further down, so an unknown name does not reach
		// StructuralParameterFromString.
		if (!BFSchema::IsStructuralParameterName(Entry.Key))
		{
			Report(Where, EBFSchemaReadIssue::UnknownParameter, Entry.Key);
			continue;
		}
		std::shared_ptr<FJsonObject> Object;
		if (!IsOfType(Entry.Value, EJson::Object) || !Entry.Value->TryGetObject(Object) || !Object)
		{
			Report(Where, EBFSchemaReadIssue::WrongKind);
			continue;
		}
		// An entry that ReadNested refuses is left out of the map and not added as null.
		if (std::shared_ptr<FBFSchemaObject> Read = ReadNested(Where, Object, StoredTypeName(*Object)))
		{
			Value.Add(BFSchema::StructuralParameterFromString(Entry.Key), std::move(Read));
		}
	}
}
