// The field table of a schema type: one row per field with its stored key, its member and its flags,
// in the order the schema fixes for the type. The member's C++ type is the field's kind and its
// initialiser the default. One walk over the table (VisitFieldTable) is every type's visit, for every
// archive.
//
//	static constexpr auto Fields()
//	{
//		return std::tuple{
//			Field("name", &keyPlan::Name),
//			Field("canvasItems", &keyPlan::CanvasItems),
//			ReadOnlyField("underlayImage", &keyPlan::UnderlayImage),
//		};
//	}
//
// Read-only fields are maintained by the HTML application: they are visited only by archives that do
// not write, so the native side reads them and never writes them.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypedObjectMaps.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVariant.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace BFSchema
{
	// One row of a table. The member's type is part of the row's type, so rows of different kinds
	// cannot share an array and are held in a tuple instead.
	template <typename OwnerType, typename MemberType>
	struct TField
	{
		// A view, not a copy: the text must outlive the table, which string literals do. A changed
		// key no longer names the data already stored under the old one.
		std::string_view Key;
		// A pointer to member holds no object; VisitFieldTable combines it with the object at
		// hand, so one constant table serves every instance of the type.
		MemberType OwnerType::*Member;
		bool bReadOnly = false;
	};

	// Deduces both types from the member pointer, so a table row never spells them. It must stay
	// constexpr because VisitFields keeps the table as a static constexpr value.
	template <typename OwnerType, typename MemberType>
	constexpr TField<OwnerType, MemberType> Field(std::string_view Key, MemberType OwnerType::*Member)
	{
		return {Key, Member, false};
	}

	// Differs from Field only in the flag that VisitFieldTable tests. The member is still an
	// ordinary one that native code can assign, but a writing archive never receives the value.
	template <typename OwnerType, typename MemberType>
	constexpr TField<OwnerType, MemberType> ReadOnlyField(std::string_view Key, MemberType OwnerType::*Member)
	{
		return {Key, Member, true};
	}

	// One overload per field kind: the archive operation that kind is visited with.
	namespace FieldKinds
	{
		// The non-const reference makes the member's exact type choose the overload, as no
		// conversion can bind to it. A bool never lands in VisitInt, and a member of a type
		// without an overload, such as double, does not compile.
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, bool& Value) { Archive.VisitBool(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, int32& Value) { Archive.VisitInt(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, float& Value) { Archive.VisitFloat(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::string& Value) { Archive.VisitString(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, FGuid& Value) { Archive.VisitGuid(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, FVector2D& Value) { Archive.VisitVector2D(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, FVector& Value) { Archive.VisitVector(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, FQuat& Value) { Archive.VisitQuat(Key, Value); }
		// std::vector<bool> packs its elements and yields proxies instead of bool references, so
		// the array goes to the archive whole.
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<bool>& Value) { Archive.VisitBoolArray(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<int32>& Value) { Archive.VisitIntArray(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<float>& Value) { Archive.VisitFloatArray(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<std::string>& Value) { Archive.VisitStringArray(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<FGuid>& Value) { Archive.VisitGuidArray(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<FVector2D>& Value) { Archive.VisitVector2DArray(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<FVector>& Value) { Archive.VisitVectorArray(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<FQuat>& Value) { Archive.VisitQuatArray(Key, Value); }
		// Goes to an operation of its own, apart from the shared_ptr overload below, so that an
		// archive can treat a reference differently from an object nested in place.
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, FBFSchemaWeakRef& Value) { Archive.VisitWeakReference(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<FBFSchemaWeakRef>& Value) { Archive.VisitWeakReferenceArray(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, FBFSchemaParameterMap& Value) { Archive.VisitParameterMap(Key, Value); }
		// Only int32, float, std::string and FGuid have optional forms; an optional of another
		// type needs a new overload here and an archive operation to go with it.
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::optional<int32>& Value) { Archive.VisitOptionalInt(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::optional<float>& Value) { Archive.VisitOptionalFloat(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::optional<std::string>& Value) { Archive.VisitOptionalString(Key, Value); }
		inline void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::optional<FGuid>& Value) { Archive.VisitOptionalGuid(Key, Value); }

		// The constraint admits only enumerations whose string table is visible, so a field of an
		// enumeration without one fails to compile rather than being stored as a number.
		template <CBFSchemaEnum EnumType>
		void Visit(FBFSchemaArchive& Archive, std::string_view Key, EnumType& Value)
		{
			Archive.VisitEnum(Key, Value);
		}

		// The constraint also keeps vectors of shared_ptr out of this overload, leaving them to
		// the nested object array below.
		template <CBFSchemaEnum EnumType>
		void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<EnumType>& Value)
		{
			Archive.VisitEnumArray(Key, Value);
		}

		// Takes the pointer itself by reference, so an archive can replace the object or clear the
		// member, not just change the object it points to.
		template <typename ObjectType>
		void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::shared_ptr<ObjectType>& Value)
		{
			Archive.VisitNestedObject(Key, Value);
		}

		template <typename ObjectType>
		void Visit(FBFSchemaArchive& Archive, std::string_view Key, std::vector<std::shared_ptr<ObjectType>>& Value)
		{
			Archive.VisitNestedObjectArray(Key, Value);
		}

		template <typename ObjectType>
		void Visit(FBFSchemaArchive& Archive, std::string_view Key, TBFSchemaObjectMap<ObjectType>& Value)
		{
			Archive.VisitObjectMap(Key, Value);
		}

		// Several containers share one key. The fold makes one call per type, in the order of the
		// template arguments, each with that type's own container and stored name: two types give
		// two calls with the same Key. An archive must therefore not take the first call as the
		// whole field.
		template <typename... ObjectTypes>
		void Visit(FBFSchemaArchive& Archive, std::string_view Key, TBFSchemaTypedObjectMaps<ObjectTypes...>& Value)
		{
			(Archive.VisitTypedObjectMap(Key, Value.template Get<ObjectTypes>(), ObjectTypes::StaticTypeName), ...);
		}

		// Does not ask which alternative is set: the archive is called once for each, in declared
		// order and with the same Key, and has to combine the calls itself.
		template <typename... AlternativeTypes>
		void Visit(FBFSchemaArchive& Archive, std::string_view Key, TBFSchemaVariant<AlternativeTypes...>& Value)
		{
			(Archive.VisitVariantAlternative(Key, Value.template Get<AlternativeTypes>()), ...);
		}

		// Each call carries the part of one alternative type only. Since stored indices count over
		// all alternatives together, a position within one part is not the element's index in the
		// stored array.
		template <typename... AlternativeTypes>
		void Visit(FBFSchemaArchive& Archive, std::string_view Key, TBFSchemaVariantArray<AlternativeTypes...>& Value)
		{
			(Archive.VisitVariantArrayPart(Key, Value.template Get<AlternativeTypes>()), ...);
		}
	}

	// Runs the rows from left to right, an order the comma fold guarantees. For the table shown at
	// the top of this file, a writing archive gets two calls, "name" and "canvasItems", and any
	// other gets three, with "underlayImage" last. The qualified call to FieldKinds::Visit finds
	// only overloads declared above this function, so a new field kind must be added there.
	template <typename ObjectType, typename... FieldTypes>
	void VisitFieldTable(FBFSchemaArchive& Archive, ObjectType& Object, const std::tuple<FieldTypes...>& Table)
	{
		// Only IsWriting decides whether read-only rows are skipped; IsReading is not consulted.
		// An archive that answers true to both therefore skips them, and one that answers false to
		// both visits them.
		const bool bWriting = Archive.IsWriting();
		std::apply(
			[&](const auto&... Row)
			{
				((Row.bReadOnly && bWriting ? void() : FieldKinds::Visit(Archive, Row.Key, Object.*(Row.Member))), ...);
			},
			Table);
	}
}
