#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kor_crdt
{
// The page origins that may open a relay connection. An upgrade request without an Origin
// header comes from a program, not a browser page, and needs no entry.
class OriginPolicy
{
public:
	void allow(std::string Origin);
	bool is_allowed(std::string_view Origin) const;

private:
	mutable std::mutex Mutex;
	std::vector<std::string> Allowed;
};
}
