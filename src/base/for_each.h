#pragma once

/// `VQ_FOR_EACH(M, a, b)` gives `M(a) M(b)`, for up to 64 arguments.
#define VQ_FOR_EACH(macro, ...) __VA_OPT__(VQ_RESCAN_64(VQ_FOR_FIRST(macro, __VA_ARGS__)))

#define VQ_FOR_FIRST(macro, first, ...) macro(first) __VA_OPT__(VQ_FOR_REST VQ_PARENTHESES(macro, __VA_ARGS__))
#define VQ_FOR_REST() VQ_FOR_FIRST
#define VQ_PARENTHESES ()
#define VQ_RESCAN_64(...) VQ_RESCAN_16(VQ_RESCAN_16(VQ_RESCAN_16(VQ_RESCAN_16(__VA_ARGS__))))
#define VQ_RESCAN_16(...) VQ_RESCAN_4(VQ_RESCAN_4(VQ_RESCAN_4(__VA_ARGS__)))
#define VQ_RESCAN_4(...) VQ_RESCAN(VQ_RESCAN(VQ_RESCAN(VQ_RESCAN(__VA_ARGS__))))
#define VQ_RESCAN(...) __VA_ARGS__

/// `then` when `argument` is written in parentheses, else `otherwise`.
#define VQ_IF_PARENTHESISED(argument, then, otherwise) VQ_SECOND_OF(VQ_PROBE argument then, otherwise, )
#define VQ_PROBE(...) ,
#define VQ_SECOND_OF(...) VQ_SECOND(__VA_ARGS__)
#define VQ_SECOND(first, second, ...) second
