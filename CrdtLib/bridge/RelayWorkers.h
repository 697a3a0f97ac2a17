#pragma once

#include <boost/asio/io_context.hpp>

#include <memory>
#include <vector>

namespace kor_crdt
{
// The contexts of a relay server's workers, by worker index. They exist until the last worker
// thread has ended, so code running on any worker may use them.
using RelayWorkers = std::shared_ptr<const std::vector<boost::asio::io_context*>>;
}
