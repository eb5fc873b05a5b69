#pragma once

namespace quantivo {

// The name under which Qt's AT-SPI bridge keeps its connection to the
// accessibility bus: the connection the program opens for the bridge at its
// start, and the one its announcements are sent on.
inline constexpr char kBridgeConnectionName[] = "a11y";

}  // namespace quantivo
