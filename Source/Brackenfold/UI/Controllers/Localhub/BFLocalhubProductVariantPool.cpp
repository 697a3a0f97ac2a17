/*
 * Reads and writes a pool of products and variants as one mixed JSON array, "objects", in which an
 * element's "__typename" decides which of the pool's typed vectors receives it. The member records
 * use ordinary field tables; the pool takes only the entry points from the macro and has its own
 * ToJson and DecodeFrom, since one key feeds six members. Both go through ForEachMemberArray, so a
 * new member type needs a vector, its table and one line there to work in both directions.
 */
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductVariantPool.h"

#include "Platform/Core/String/StringUtils.h"

// The variants below hold "productId" as a plain GUID; nothing here checks that the pool contains
// that product.
BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubPlanarProduct, "planarProduct",
	Field<Guid>("id", &ThisRecord::Id),
	Field<Boolean>("isPanelized", &ThisRecord::bIsPanelized))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubPlanarProductVariant, "planarProductVariant",
	Field<Guid>("id", &ThisRecord::Id),
	Field<Guid>("productId", &ThisRecord::ProductId),
	Field<Record>("displayAsset", &ThisRecord::DisplayAsset),
	Field<Enumeration>("displayMaterial", &ThisRecord::DisplayMaterial),
	Field<Single>("thickness", &ThisRecord::Thickness),
	Field<Point2D>("blankDimensions", &ThisRecord::BlankDimensions),
	Field<Single>("edgeGap", &ThisRecord::EdgeGap))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubLinearProduct, "linearProduct",
	Field<Guid>("id", &ThisRecord::Id),
	Field<Enumeration>("bracingPattern", &ThisRecord::BracingPattern))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubLinearProductVariant, "linearProductVariant",
	Field<Guid>("id", &ThisRecord::Id),
	Field<Guid>("productId", &ThisRecord::ProductId),
	Field<Record>("displayAsset", &ThisRecord::DisplayAsset),
	Field<Enumeration>("displayMaterial", &ThisRecord::DisplayMaterial),
	Field<Single>("width", &ThisRecord::Width),
	Field<Single>("depth", &ThisRecord::Depth))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubPointProduct, "pointProduct",
	Field<Guid>("id", &ThisRecord::Id))

BF_IMPLEMENT_LOCALHUB_RECORD(FBFLocalhubPointProductVariant, "pointProductVariant",
	Field<Guid>("id", &ThisRecord::Id),
	Field<Guid>("productId", &ThisRecord::ProductId),
	Field<Record>("displayAsset", &ThisRecord::DisplayAsset),
	Field<Enumeration>("displayMaterial", &ThisRecord::DisplayMaterial),
	Field<Single>("length", &ThisRecord::Length),
	Field<Single>("width", &ThisRecord::Width),
	Field<Single>("depth", &ThisRecord::Depth),
	Field<Single>("interval", &ThisRecord::Interval))

BF_IMPLEMENT_LOCALHUB_RECORD_ENTRY_POINTS(FBFLocalhubProductVariantPool, "productVariantPool")

namespace
{
// The pool's six arrays, each with its member's type name, in the order of the type-name test.
template <typename PoolType, typename Visitor>
void ForEachMemberArray(PoolType& Pool, Visitor&& Visit)
{
	// This order is also that of the written array: elements come out grouped by type, so
	// [pointProduct, planarProduct] read and written again becomes [planarProduct, pointProduct].
	// Order within one type is kept.
	Visit(Pool.PlanarProducts);
	Visit(Pool.PlanarProductVariants);
	Visit(Pool.LinearProducts);
	Visit(Pool.LinearProductVariants);
	Visit(Pool.PointProducts);
	Visit(Pool.PointProductVariants);
}

// Returns whether the type name matched, not whether the element decoded without errors: faulty
// fields are listed in Context and the member is still added.
template <typename MemberType>
bool DecodeIfNamed(const std::string& TypeName, const FJsonObject& Element, std::vector<std::shared_ptr<MemberType>>& Members,
	BFLocalhub::FDecodeContext& Context)
{
	if (!FStringUtils::Equals(TypeName, MemberType::TypeName, ESearchCase::IgnoreCase))
	{
		return false;
	}
	Members.push_back(std::make_shared<MemberType>(MemberType::DecodeFrom(Element, Context)));
	return true;
}
}

std::shared_ptr<FJsonObject> FBFLocalhubProductVariantPool::ToJson() const
{
	std::shared_ptr<FJsonObject> Json = BFLocalhub::MakeEnvelope(TypeName);
	FJsonValueArrayType Objects;
	ForEachMemberArray(*this, [&Objects](const auto& Members) {
		for (const auto& Member : Members)
		{
			// The decay strips the const reference from Member to leave the shared pointer type,
			// whose Write turns a null pointer into a default record.
			Objects.push_back(BFLocalhub::TValue<std::decay_t<decltype(Member)>>::Write(Member));
		}
	});
	Json->SetArrayField("objects", std::move(Objects));
	return Json;
}

FBFLocalhubProductVariantPool FBFLocalhubProductVariantPool::DecodeFrom(const FJsonObject& Json, BFLocalhub::FDecodeContext& Context)
{
	FBFLocalhubProductVariantPool Pool;
	const std::shared_ptr<FJsonValue> Objects = Json.TryGetField("objects");
	if (Objects == nullptr)
	{
		// A missing key gives an empty pool without an error, while a present value that is not an
		// array is listed.
		return Pool;
	}
	const BFLocalhub::FDecodeContext::FStep Step(Context, "objects");
	const FJsonValueArrayType* Elements = nullptr;
	if (!Objects->TryGetArray(Elements))
	{
		Context.Fail("not an array");
		return Pool;
	}
	for (std::size_t Index = 0; Index < Elements->size(); ++Index)
	{
		// Index is the place in the JSON array, not in the typed vector, so a bad id in the fourth
		// element is reported at "objects[3].id", after any outer path.
		const BFLocalhub::FDecodeContext::FStep ElementStep(Context, Index);
		std::shared_ptr<FJsonObject> Element;
		if ((*Elements)[Index] == nullptr || !(*Elements)[Index]->TryGetObject(Element))
		{
			// Taken as an empty object, whose missing type name is none of the six.
			Context.Fail("not an object");
			continue;
		}
		// A type name that is none of the six is skipped without a trace.
		const std::string MemberTypeName = Element->GetStringField("__typename");
		bool bDecoded = false;
		ForEachMemberArray(Pool, [&](auto& Members) {
			// Once one array has taken the element, the short circuit skips the remaining name
			// tests, so it is added at most once.
			bDecoded = bDecoded || DecodeIfNamed(MemberTypeName, *Element, Members, Context);
		});
	}
	return Pool;
}
