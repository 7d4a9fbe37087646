// The live pane's side of following the editor: outlines the element the caret is in, and tells of
// the element the user Ctrl+clicks. Runs in a world of its own; the page's scripts share only its document.
// An element is known by its path in the tree (its index among the element children of each ancestor,
// from the root element down) and checked by the names and child counts along that path, so that a page
// whose scripts rebuilt its document is never outlined at a wrong element.
(() => {
    const hostName = 'tagwright-outline';
    let host = null;
    let box = null;

    const elementChildren = element => Array.from(element.children).filter(child => child.localName !== hostName);

    const find = (path, names, counts) => {
        let element = document.documentElement;
        for (let level = 0; element; ++level) {
            const children = elementChildren(element);
            if (element.localName !== names[level] || children.length !== counts[level])
                return null;
            if (level === path.length)
                return element;
            element = children[path[level]];
        }
        return null;
    };

    const describe = target => {
        const path = [];
        const names = [];
        const counts = [];
        for (let element = target; element; element = element.parentElement) {
            names.unshift(element.localName);
            counts.unshift(elementChildren(element).length);
            if (element.parentElement)
                path.unshift(elementChildren(element.parentElement).indexOf(element));
        }
        return { path, names, counts };
    };

    const makeBox = () => {
        host = document.createElement(hostName);
        host.style.cssText = 'all: initial; position: absolute; left: 0; top: 0; width: 0; height: 0; '
            + 'pointer-events: none; z-index: 2147483647';
        box = document.createElement('div');
        box.style.cssText = 'position: absolute; box-sizing: border-box; pointer-events: none; '
            + 'border: 2px solid rgba(53, 132, 228, 0.9); border-radius: 2px; '
            + 'background: rgba(53, 132, 228, 0.08)';
        host.attachShadow({ mode: 'closed' }).appendChild(box);
    };

    const clear = () => {
        if (host)
            host.remove();
    };

    const outline = (path, names, counts, scroll) => {
        const element = find(path, names, counts);
        if (!element) {
            clear();
            return;
        }
        if (!host)
            makeBox();
        if (!host.isConnected)
            document.documentElement.appendChild(host);
        const rect = element.getBoundingClientRect();
        const shown = rect.bottom > 0 && rect.top < innerHeight && rect.right > 0 && rect.left < innerWidth;
        if (!shown && scroll)
            element.scrollIntoView({ block: 'center', inline: 'nearest' });
        const placed = element.getBoundingClientRect();
        box.style.left = (placed.left + scrollX - 2) + 'px';
        box.style.top = (placed.top + scrollY - 2) + 'px';
        box.style.width = (placed.width + 4) + 'px';
        box.style.height = (placed.height + 4) + 'px';
    };

    window.tagwrightFollow = { outline, clear };

    // Ctrl+click finds the element's source; any other click is the page's, links and all.
    addEventListener('click', event => {
        if (!event.isTrusted || !event.ctrlKey || !(event.target instanceof Element))
            return;
        event.preventDefault();
        event.stopPropagation();
        tagwrightPost(JSON.stringify(describe(event.target)));
    }, { capture: true });
})();
