// The separator of a printed list: nothing before the first element, the separator before every
// later one. `ListSeparator comma(","); for (...) { out += comma.next(); ... }`
#pragma once

#include <string_view>

namespace wefta
{
	class ListSeparator
	{
	public:
		explicit ListSeparator(std::string_view text) : text(text) {}

		std::string_view next()
		{
			if (first)
			{
				first = false;
				return {};
			}
			return text;
		}

	private:
		std::string_view text;
		bool first = true;
	};
}
