// A list that threads add to. Its counter never passes its capacity: what does not fit is dropped.
//
//     layout(std430, binding = 1) buffer _Visible { APPEND_BUFFER(uint) } visible;
//     APPEND(visible, index);
//
// A vertex shader declares the same block `readonly` and reads `visible.items[gl_InstanceID]`.

#define APPEND_BUFFER(Item) uint counter; uint capacity; uvec2 padding; Item items[];

#define APPEND(list, item) { \
    uint slot = atomicAdd(list.counter, 1u); \
    if (slot < list.capacity) list.items[slot] = item; else atomicMin(list.counter, list.capacity); \
}
