// The entry table of a map-like branch: key to the item last written under it. Small tables are a
// flat list searched in place; larger ones add a hash index. Entries are never removed one by one.
#pragma once

#include "CrdtLib/wefta/SharedString.h"

#include <boost/container/small_vector.hpp>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace wefta
{
	struct Item;

	class EntryMap
	{
	public:
		using Entry = std::pair<SharedString, Item*>;
		// Most maps hold a few keys: they take no allocation of their own.
		using Entries = boost::container::small_vector<Entry, 4>;
		using iterator = Entries::iterator;
		using const_iterator = Entries::const_iterator;

		iterator begin() { return entries.begin(); }
		iterator end() { return entries.end(); }
		const_iterator begin() const { return entries.begin(); }
		const_iterator end() const { return entries.end(); }
		size_t size() const { return entries.size(); }
		bool empty() const { return entries.empty(); }

		iterator find(std::string_view key)
		{
			const size_t at = index_of(key);
			return at == npos ? entries.end() : entries.begin() + static_cast<ptrdiff_t>(at);
		}
		const_iterator find(std::string_view key) const
		{
			const size_t at = index_of(key);
			return at == npos ? entries.end() : entries.begin() + static_cast<ptrdiff_t>(at);
		}
		iterator find(const SharedString& key) { return find(key.view()); }
		const_iterator find(const SharedString& key) const { return find(key.view()); }

		Item*& operator[](const SharedString& key)
		{
			const size_t at = index_of(key.view());
			if (at != npos)
			{
				return entries[at].second;
			}
			return add(key, nullptr).second;
		}

		void emplace(const SharedString& key, Item* item)
		{
			if (index_of(key.view()) == npos)
			{
				add(key, item);
			}
		}

		void clear()
		{
			entries.clear();
			index.reset();
		}

	private:
		static constexpr size_t npos = static_cast<size_t>(-1);
		static constexpr size_t indexed_from = 12;

		size_t index_of(std::string_view key) const
		{
			if (index)
			{
				auto found = index->find(key);
				return found == index->end() ? npos : found->second;
			}
			for (size_t i = 0; i < entries.size(); ++i)
			{
				if (entries[i].first.view() == key)
				{
					return i;
				}
			}
			return npos;
		}

		Entry& add(const SharedString& key, Item* item)
		{
			entries.emplace_back(key, item);
			if (index)
			{
				index->emplace(entries.back().first.view(), entries.size() - 1);
			}
			else if (entries.size() > indexed_from)
			{
				// The views point into the keys' shared blocks, which stay put when the list grows.
				index = std::make_unique<std::unordered_map<std::string_view, size_t>>();
				index->reserve(entries.size() * 2);
				for (size_t i = 0; i < entries.size(); ++i)
				{
					index->emplace(entries[i].first.view(), i);
				}
			}
			return entries.back();
		}

		Entries entries;
		std::unique_ptr<std::unordered_map<std::string_view, size_t>> index;
	};
}
