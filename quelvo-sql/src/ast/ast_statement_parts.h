#pragma once
// Every header of this family, in include order.
