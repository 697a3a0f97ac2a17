#include "CrdtLib/bridge/RoomPath.h"

namespace kor_crdt
{
std::string room_path(std::string_view RequestTarget)
{
	// Only the query is cut: a "#" is no fragment here (clients never send one), so it stays part
	// of the room's name instead of putting "/a#b" into the room "/a".
	std::string_view Path = RequestTarget.substr(0, RequestTarget.find('?'));
	if (const std::size_t Scheme = Path.find("://"); Scheme != std::string_view::npos && !Path.starts_with('/'))
	{
		const std::size_t PathStart = Path.find('/', Scheme + 3);
		Path = PathStart == std::string_view::npos ? std::string_view() : Path.substr(PathStart);
	}
	if (Path.empty())
	{
		return "/";
	}
	return std::string(Path);
}
}
