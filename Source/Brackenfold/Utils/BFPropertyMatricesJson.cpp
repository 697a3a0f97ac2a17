/*
 * Feeds the sources to one builder in their given order and turns the sorted tables into a single
 * JSON object.
 */
#include "Source/Brackenfold/Utils/BFPropertyMatricesJson.h"
#include "Source/Brackenfold/Utils/BFPropertyCollectionBuilder.h"
#include "Source/Brackenfold/Utils/BFPropertySource.h"

std::shared_ptr<FJsonObject> BFJsonUtils::PropertyMatricesToJson(const std::vector<FBFPropertySource>& Sources)
{
	FBFPropertyCollectionBuilder Builder;
	for (const FBFPropertySource& Source : Sources)
	{
		Builder.AddSource(Source.Object, Source.Source, Source.SourceKey);
	}
	// Sorted only once all sources are placed, since the grouping depends on the tables' order of
	// creation; the JSON array then keeps the sorted order.
	Builder.SortByType();
	if (Builder.GetCollections().empty())
	{
		return nullptr;
	}
	FJsonValueArrayType Matrices;
	for (const FBFPropertyCollection& Collection : Builder.GetCollections())
	{
		Matrices.push_back(std::make_shared<FJsonValueObject>(Collection.ToJsonObject()));
	}
	auto Json = std::make_shared<FJsonObject>();
	Json->SetArrayField("PropertyMatrices", std::move(Matrices));
	return Json;
}
