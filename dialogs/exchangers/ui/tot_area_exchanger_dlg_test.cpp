// The total-area exchanger dialog driven through its controls, offscreen.
