// Sorting by a precomputed double key with NaN keys last: a strict ordering even when the
// geometry holds NaN coordinates, which a plain less-than on such keys would not be.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace BFSortByKey
{

// Sorts Items ascending by Key(item); the order of equal keys is not fixed.
template <typename TItem, typename TKey>
void SortAscending(std::vector<TItem>& Items, TKey&& Key)
{
	std::vector<std::pair<double, TItem>> Keyed;
	Keyed.reserve(Items.size());
	for (TItem& Item : Items)
	{
		Keyed.emplace_back(Key(Item), std::move(Item));
	}
	std::sort(Keyed.begin(), Keyed.end(), [](const auto& A, const auto& B) {
		const bool bNanA = std::isnan(A.first);
		const bool bNanB = std::isnan(B.first);
		return bNanA || bNanB ? (!bNanA && bNanB) : A.first < B.first;
	});
	for (size_t Index = 0; Index < Items.size(); ++Index)
	{
		Items[Index] = std::move(Keyed[Index].second);
	}
}

} // namespace BFSortByKey
