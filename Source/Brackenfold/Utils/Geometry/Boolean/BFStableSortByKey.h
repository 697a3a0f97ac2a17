// Stable sorting of (key, value) pairs ascending by key, as std::stable_sort with a less-than on
// the keys orders them. Short lists without a NaN key take an insertion sort, which needs no
// buffer: with every key a number the stable order is one and the same whatever the algorithm. A
// NaN key compares neither less nor greater, so lists holding one keep std::stable_sort's order.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace BFStableSortByKey
{

template <typename TKey, typename TValue>
void SortAscending(std::vector<std::pair<TKey, TValue>>& Items)
{
	constexpr std::size_t MaxInsertionSort = 16;
	const auto Less = [](const std::pair<TKey, TValue>& X, const std::pair<TKey, TValue>& Y) { return X.first < Y.first; };
	const bool bShort = Items.size() <= MaxInsertionSort
		&& std::none_of(Items.begin(), Items.end(), [](const std::pair<TKey, TValue>& Item) { return std::isnan(Item.first); });
	if (!bShort)
	{
		std::stable_sort(Items.begin(), Items.end(), Less);
		return;
	}
	for (std::size_t Index = 1; Index < Items.size(); ++Index)
	{
		std::pair<TKey, TValue> Moving = std::move(Items[Index]);
		std::size_t Hole = Index;
		for (; Hole > 0 && Less(Moving, Items[Hole - 1]); --Hole)
		{
			Items[Hole] = std::move(Items[Hole - 1]);
		}
		Items[Hole] = std::move(Moving);
	}
}

} // namespace BFStableSortByKey
