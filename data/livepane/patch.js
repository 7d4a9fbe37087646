// The live pane's refresh in place: the editor's new text is parsed here and the differences applied to
// the document shown, with morphdom (bundled beside this file), so that the place, the fields the user
// typed in and the page's state stay. Only a change of the body is applied: a head, a script or a root
// element other than the one shown answers false, and the pane loads the page anew. Runs in a world of
// our own; the page's scripts share only its document.
(() => {
    const sameAttributes = (shown, next) => shown.attributes.length === next.attributes.length
        && Array.from(next.attributes).every(attribute => shown.getAttribute(attribute.name) === attribute.value);

    const scriptsOf = root => Array.from(root.querySelectorAll('script'));

    const sameScripts = (shown, next) => {
        const before = scriptsOf(shown);
        const after = scriptsOf(next);
        return before.length === after.length && before.every((script, index) => script.isEqualNode(after[index]));
    };

    // A field keeps what the user typed in it unless the text changed its starting value.
    const keepTyped = (shown, next) => {
        if (shown.localName === 'input' && shown.getAttribute('value') === next.getAttribute('value')) {
            next.value = shown.value;
            if (shown.hasAttribute('checked') === next.hasAttribute('checked'))
                next.checked = shown.checked;
        } else if (shown.localName === 'textarea' && shown.defaultValue === next.defaultValue) {
            next.value = shown.value;
        }
    };

    const patch = text => {
        // The new document's relative addresses resolve where they land: in the document shown, whose
        // address is the page's own file.
        const next = new DOMParser().parseFromString(text, 'text/html');
        if (!document.head || !document.body || document.body.localName !== 'body'
            || next.body.localName !== 'body' || !document.head.isEqualNode(next.head)
            || !sameAttributes(document.documentElement, next.documentElement)
            || !sameScripts(document.body, next.body))
            return false;
        morphdom(document.body, next.body, {
            onBeforeElUpdated: (shown, nextElement) => {
                // Unchanged, its typed value and all stay as they are.
                if (shown.isEqualNode(nextElement))
                    return false;
                keepTyped(shown, nextElement);
                return true;
            },
        });
        return true;
    };

    window.tagwrightPatch = text => {
        try {
            return patch(text);
        } catch (error) {
            return false;
        }
    };
})();
