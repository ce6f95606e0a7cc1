/**
 * A stand-in for React's developer-tools hook, installed in the page before
 * React loads: after every commit it counts the map's node components that
 * ran in it (branch, sub-branch and reference nodes, with the ids of the
 * nodes that ran, and note markers), told
 * apart by the element each draws first, since the build's function names are
 * minified. Counting runs only while `window.mapRenders` holds counts, so the
 * other measures pay nothing for it: setting them to zero starts a measure,
 * null ends it.
 */
export const RENDER_COUNTER = `(() => {
  // A plain function component, or one memoised without a comparison of its own.
  const FUNCTION_COMPONENTS = [0, 15];
  const PERFORMED_WORK = 1;
  window.mapRenders = null;
  const count = (fiber) => {
    if (!FUNCTION_COMPONENTS.includes(fiber.tag) || !(fiber.flags & PERFORMED_WORK)) return;
    const drawn = fiber.child && fiber.child.stateNode;
    if (!(drawn instanceof Element)) return;
    if (drawn.classList.contains('map-node')) {
      window.mapRenders.nodes += 1;
      window.mapRenders.nodeIds.add(drawn.parentElement && drawn.parentElement.getAttribute('data-id'));
    }
    else if (drawn.classList.contains('thread-marker')) window.mapRenders.markers += 1;
  };
  window.__REACT_DEVTOOLS_GLOBAL_HOOK__ = {
    supportsFiber: true,
    renderers: new Map(),
    inject(renderer) {
      const id = this.renderers.size + 1;
      this.renderers.set(id, renderer);
      return id;
    },
    checkDCE() {},
    onScheduleFiberRoot() {},
    onCommitFiberUnmount() {},
    onPostCommitFiberRoot() {},
    // Walks only what this commit rebuilt: a fiber whose children are the
    // ones it had before was skipped with all below it, and its flags are old.
    onCommitFiberRoot(_id, root) {
      if (!window.mapRenders) return;
      const stack = [root.current];
      while (stack.length) {
        const fiber = stack.pop();
        count(fiber);
        if (fiber.alternate && fiber.child === fiber.alternate.child) continue;
        for (let child = fiber.child; child; child = child.sibling) stack.push(child);
      }
    },
  };
})()`;
